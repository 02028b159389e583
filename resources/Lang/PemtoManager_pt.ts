<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>CAbout</name>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="14"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="60"/>
        <source>Company Name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="82"/>
        <source>App Name</source>
        <translation>Nome da aplicação</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="98"/>
        <location filename="../../dialogs/widgets/cabout.ui" line="114"/>
        <location filename="../../dialogs/widgets/cabout.ui" line="124"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="136"/>
        <source>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Courier New&apos;; font-size:9pt;&quot;&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 3/12/2026: Linux edition + LCD menu defaults keep the chosen items + fix password length check&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 2/18/2026: firmware 4.24 support + firmware 5.21 support + fix humidity axis&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 1/26/2026, multi-selection validation report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 1/4/2026: firmware 4.06 support + firmware 1.07 support + MKT activation energy setting&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 12/13/2025, firmware 3.07 support + fix summer time in the start time&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 11/20/2025: fix clock check + backup and restore of the user data + F0 lethality in the report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 10/29/2025: template buttons with pictures + user administration with audit trail + automatic logout&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 10/7/2025: configuration templates&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 9/15/2025: PDF range choice for p1LcdRi loggers + configuration profiles&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 8/23/2025: fix start delay above one day&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 8/1/2025: description on the PDF + LCD menu settings for p1Lcd loggers + fix clock check&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 7/10/2025: firmware 5.17 support + fix summer time in the start time + LCD start button delay&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 6/17/2025: fix loggers removed while reading + firmware 3.29 support + logger password&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 5/26/2025: time within specifications&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 5/4/2025: alarm durations in the statistics&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 4/11/2025: firmware 6.10 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 3/20/2025: PDF report with data listing&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 2/26/2025: fix loggers removed while reading + home page + TXT export&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 2/4/2025: firmware 4.28 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 1/12/2025, fix loggers removed while reading + update check + fix graph legend position&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 12/21/2024: fix empty recordings + automatic save after download&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 11/29/2024, fix empty recordings&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 11/6/2024, firmware 1.19 support + time zone choice + firmware 5.27 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 10/15/2024: Portuguese translation + firmware 2.28 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 9/23/2024: firmware 1.13 support + Dutch translation&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 8/31/2024: fix decimal mark in exports + firmware 2.08 support + fix clock check&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 8/9/2024: Polish translation + Danish translation + fix long descriptions in the PDF&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 7/18/2024, firmware 1.13 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 6/25/2024: Chinese and Japanese PDF labels + fix alarm delay display&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 6/3/2024: firmware 5.05 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 5/12/2024: nanoK loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 4/20/2024: firmware 1.07 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 3/28/2024: fix maximum duration + Vintor loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 3/6/2024, firmware 4.24 support + fix report table paging + firmware 5.13 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 2/13/2024: fix humidity axis&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 1/21/2024: Wd1 series + firmware 5.11 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 12/30/2023, Rilo loggers + p2 loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 12/8/2023, fix statistics of a single sample&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 11/15/2023, firmware 3.13 support + firmware 4.28 support + Tuvo box loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 10/24/2023: light channel + firmware 1.29 support + cryogenic range&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 10/2/2023, fix calibration due date + firmware 4.18 support + firmware 3.17 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 9/10/2023: RTD probe table&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 8/18/2023: external probe variants + fix report table paging + fix saved file note&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 7/27/2023, LCD always on option + firmware 6.02 support + firmware 1.01 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 7/5/2023: fix graph legend position + fix long descriptions in the PDF + alarm beep option&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 6/12/2023, manual restart option + fix statistics of a single sample&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 5/21/2023: firmware 3.15 support + stop button option + fix alarm delay display&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 4/29/2023: firmware 1.25 support + start by temperature&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 4/6/2023: trip mode + loop recording&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 3/15/2023: firmware 6.08 support + fix CSV separator&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 2/21/2023: fix CSV separator + reassessment over a chosen window&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 1/29/2023: fix statistics of a single sample + graph colour themes&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 1/7/2023, JPG export of the graph + firmware 3.11 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 12/16/2022: firmware 3.13 support + tracer and zoom on the graph + firmware 5.13 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 11/24/2022: fix verification after configuration + graph markers + fix battery level of old firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 11/1/2022: graph annotations + firmware 5.27 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10/10/2022, yearly production log + firmware upgrade from the server + firmware history&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 9/18/2022: fix battery level of old firmware + fix password prompt&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 8/26/2022: fix graph legend position + firmware 4.18 support + fix CSV separator&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 8/4/2022, fix empty recordings&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 7/13/2022, calibration with up to seven points + humidity calibration + firmware 3.13 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 6/20/2022: calibration merge + calibration dates from the server&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 5/29/2022: quality report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 5/7/2022: firmware 5.29 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 4/15/2022: fix alarm delay display + statement of accuracy for a lot + heat treatment protocol&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 3/23/2022: fix clock check&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 3/1/2022: raw data CSV file with the validation report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 2/7/2022, F0 lethality in the report + MKT activation energy setting + multi-selection validation report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 1/15/2022: fix start delay above one day + backup and restore of the user data + firmware 6.00 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 12/24/2021: firmware 4.24 support + fix start delay above one day&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 12/2/2021, fix long descriptions in the PDF + fix statistics of a single sample&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 11/9/2021: automatic logout&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 10/18/2021: template buttons with pictures + user administration with audit trail&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 9/26/2021: firmware 1.21 support + configuration templates&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 9/3/2021: configuration profiles + fix report table paging&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 8/12/2021, PDF range choice for p1LcdRi loggers + fix maximum duration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 7/21/2021: LCD menu settings for p1Lcd loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 6/29/2021, description on the PDF + fix Fahrenheit limits + firmware 5.13 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6/6/2021, LCD start button delay + firmware 3.07 support + fix statistics of a single sample&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 5/15/2021, fix alarm delay display + logger password&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 4/23/2021: fix calibration due date + time within specifications&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 3/31/2021: fix graph legend position + fix calibration due date&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 3/9/2021, alarm durations in the statistics&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 2/15/2021: TXT export + PDF report with data listing&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 1/23/2021: fix clock check + firmware 3.13 support + firmware 2.16 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1/1/2021: home page + firmware 2.28 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 12/10/2020: firmware 4.00 support + fix password prompt + fix report table paging&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 11/18/2020, firmware 5.05 support + firmware 6.14 support + update check&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 10/26/2020: fix battery level of old firmware + time zone choice + automatic save after download&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 10/4/2020: Dutch translation + Portuguese translation&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 9/12/2020: Danish translation + fix loggers removed while reading&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 8/20/2020, Chinese and Japanese PDF labels + Polish translation + firmware 3.23 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 7/29/2020: Vintor loggers + nanoK loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7/7/2020: firmware 4.10 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 6/14/2020, fix password prompt + Wd1 series&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 5/23/2020: p2 loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 5/1/2020, fix long descriptions in the PDF + fix summer time in the start time&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 4/8/2020: Rilo loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 3/17/2020: cryogenic range + Tuvo box loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 2/24/2020: light channel + fix alarm delay display&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2/2/2020: fix battery level of old firmware + firmware 1.21 support + fix decimal mark in exports&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 1/10/2020: fix Fahrenheit limits + RTD probe table + firmware 4.16 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 12/19/2019: external probe variants + fix CSV separator&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 11/27/2019, LCD always on option&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 11/4/2019: fix report table paging&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 10/13/2019: alarm beep option&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 9/21/2019: fix report table paging + fix clock check + firmware 5.21 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 8/29/2019: fix long descriptions in the PDF + manual restart option + fix report table paging&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 8/7/2019: start by temperature + firmware 4.12 support + stop button option&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 7/16/2019: fix password prompt&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 6/24/2019: loop recording&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 6/1/2019, trip mode + firmware 3.07 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 5/10/2019: reassessment over a chosen window&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 4/18/2019: fix clock check&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 3/26/2019: JPG export of the graph + graph colour themes&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 3/4/2019: tracer and zoom on the graph&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 2/10/2019, firmware history + graph annotations + graph markers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 1/18/2019: firmware upgrade from the server + firmware 6.04 support&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 12/27/2018: yearly production log&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 12/5/2018: fix verification after configuration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 11/12/2018: calibration dates from the server + calibration with up to seven points + humidity calibration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 10/21/2018: calibration merge + fix battery level of old firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 9/29/2018, quality report + fix decimal mark in exports + fix maximum duration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 9/7/2018: statement of accuracy for a lot + firmware 5.27 support + heat treatment protocol&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 8/15/2018: firmware 2.04 support + raw data CSV file with the validation report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 7/24/2018, fix long descriptions in the PDF + fix maximum duration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 7/2/2018: multi-selection validation report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 6/9/2018: fix password prompt + firmware 3.07 support + MKT activation energy setting&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 5/18/2018: fix saved file note&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 4/26/2018: F0 lethality in the report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 4/3/2018, automatic logout + backup and restore of the user data&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 3/12/2018, user administration with audit trail&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 2/18/2018: fix loggers removed while reading&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 1/27/2018: firmware 5.13 support + template buttons with pictures + fix loggers removed while reading&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 1/4/2018: configuration templates + fix loggers removed while reading&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 12/13/2017, fix password prompt + configuration profiles&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 11/21/2017: fix battery level of old firmware + fix alarm delay display&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 10/29/2017: PDF range choice for p1LcdRi loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 10/7/2017: LCD menu settings for p1Lcd loggers + firmware 1.23 support&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Courier New&apos;; font-size:9pt;&quot;&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 12/3/2026: edição para Linux + as predefinições do menu LCD mantêm os itens escolhidos + correção da verificação do comprimento da palavra-passe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 18/2/2026: suporte do firmware 4.24 + suporte do firmware 5.21 + correção do eixo da humidade&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 26/1/2026, relatório de validação com seleção múltipla&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 4/1/2026: suporte do firmware 4.06 + suporte do firmware 1.07 + definição da energia de ativação da MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 13/12/2025, suporte do firmware 3.07 + correção da hora de verão na hora de início&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 20/11/2025: correção da verificação do relógio + cópia de segurança e restauro dos dados dos utilizadores + letalidade F0 no relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 29/10/2025: botões de modelo com imagens + gestão de utilizadores com registo de auditoria + fim de sessão automático&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 7/10/2025: modelos de configuração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 15/9/2025: escolha das escalas do PDF para registadores p1LcdRi + perfis de configuração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 23/8/2025: correção do atraso de início superior a um dia&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 1/8/2025: descrição no PDF + definições do menu LCD para registadores p1Lcd + correção da verificação do relógio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 10/7/2025: suporte do firmware 5.17 + correção da hora de verão na hora de início + atraso do botão de início do LCD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 17/6/2025: correção de registadores desligados durante a leitura + suporte do firmware 3.29 + palavra-passe do registador&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 26/5/2025: tempo dentro dos limites&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 4/5/2025: durações dos alarmes nas estatísticas&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 11/4/2025: suporte do firmware 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 20/3/2025: relatório PDF com listagem de dados&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 26/2/2025: correção de registadores desligados durante a leitura + página inicial + exportação TXT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 4/2/2025: suporte do firmware 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 12/1/2025, correção de registadores desligados durante a leitura + verificação de atualizações + correção da posição da legenda do gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 21/12/2024: correção de registos vazios + gravação automática após a descarga&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 29/11/2024, correção de registos vazios&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 6/11/2024, suporte do firmware 1.19 + escolha do fuso horário + suporte do firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 15/10/2024: tradução para português + suporte do firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 23/9/2024: suporte do firmware 1.13 + tradução para neerlandês&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 31/8/2024: correção do separador decimal nas exportações + suporte do firmware 2.08 + correção da verificação do relógio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 9/8/2024: tradução para polaco + tradução para dinamarquês + correção de descrições longas no PDF&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 18/7/2024, suporte do firmware 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 25/6/2024: etiquetas PDF em chinês e japonês + correção da apresentação do atraso de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 3/6/2024: suporte do firmware 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 12/5/2024: registadores nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 20/4/2024: suporte do firmware 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 28/3/2024: correção da duração máxima + registadores Vintor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 6/3/2024, suporte do firmware 4.24 + correção da paginação da tabela do relatório + suporte do firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 13/2/2024: correção do eixo da humidade&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 21/1/2024: série Wd1 + suporte do firmware 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 30/12/2023, registadores Rilo + registadores p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 8/12/2023, correção das estatísticas com uma única amostra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 15/11/2023, suporte do firmware 3.13 + suporte do firmware 4.28 + registadores de caixa Tuvo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 24/10/2023: canal de luz + suporte do firmware 1.29 + gama criogénica&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 2/10/2023, correção da data da próxima calibração + suporte do firmware 4.18 + suporte do firmware 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 10/9/2023: tabela de sondas RTD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 18/8/2023: variantes com sonda externa + correção da paginação da tabela do relatório + correção do aviso de ficheiro guardado&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 27/7/2023, opção de LCD sempre ligado + suporte do firmware 6.02 + suporte do firmware 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 5/7/2023: correção da posição da legenda do gráfico + correção de descrições longas no PDF + opção de sinal sonoro de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 12/6/2023, opção de reinício manual + correção das estatísticas com uma única amostra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 21/5/2023: suporte do firmware 3.15 + opção de botão de paragem + correção da apresentação do atraso de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 29/4/2023: suporte do firmware 1.25 + início por temperatura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 6/4/2023: modo viagem + registo em ciclo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 15/3/2023: suporte do firmware 6.08 + correção do separador CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 21/2/2023: correção do separador CSV + reavaliação num intervalo escolhido&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 29/1/2023: correção das estatísticas com uma única amostra + temas de cor do gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 7/1/2023, exportação JPG do gráfico + suporte do firmware 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 16/12/2022: suporte do firmware 3.13 + cursor e zoom no gráfico + suporte do firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 24/11/2022: correção da verificação após a configuração + marcadores no gráfico + correção do nível de bateria com firmware antigo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 1/11/2022: anotações no gráfico + suporte do firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10/10/2022, registo anual de produção + atualização de firmware a partir do servidor + histórico de firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 18/9/2022: correção do nível de bateria com firmware antigo + correção do pedido de palavra-passe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 26/8/2022: correção da posição da legenda do gráfico + suporte do firmware 4.18 + correção do separador CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 4/8/2022, correção de registos vazios&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 13/7/2022, calibração com até sete pontos + calibração de humidade + suporte do firmware 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 20/6/2022: fusão de calibrações + datas de calibração a partir do servidor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 29/5/2022: relatório de qualidade&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 7/5/2022: suporte do firmware 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 15/4/2022: correção da apresentação do atraso de alarme + declaração de exatidão para um lote + protocolo de tratamento térmico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 23/3/2022: correção da verificação do relógio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 1/3/2022: ficheiro CSV de dados brutos com o relatório de validação&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 7/2/2022, letalidade F0 no relatório + definição da energia de ativação da MKT + relatório de validação com seleção múltipla&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 15/1/2022: correção do atraso de início superior a um dia + cópia de segurança e restauro dos dados dos utilizadores + suporte do firmware 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 24/12/2021: suporte do firmware 4.24 + correção do atraso de início superior a um dia&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 2/12/2021, correção de descrições longas no PDF + correção das estatísticas com uma única amostra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 9/11/2021: fim de sessão automático&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 18/10/2021: botões de modelo com imagens + gestão de utilizadores com registo de auditoria&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 26/9/2021: suporte do firmware 1.21 + modelos de configuração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 3/9/2021: perfis de configuração + correção da paginação da tabela do relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 12/8/2021, escolha das escalas do PDF para registadores p1LcdRi + correção da duração máxima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 21/7/2021: definições do menu LCD para registadores p1Lcd&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 29/6/2021, descrição no PDF + correção dos limites em Fahrenheit + suporte do firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6/6/2021, atraso do botão de início do LCD + suporte do firmware 3.07 + correção das estatísticas com uma única amostra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 15/5/2021, correção da apresentação do atraso de alarme + palavra-passe do registador&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 23/4/2021: correção da data da próxima calibração + tempo dentro dos limites&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 31/3/2021: correção da posição da legenda do gráfico + correção da data da próxima calibração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 9/3/2021, durações dos alarmes nas estatísticas&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 15/2/2021: exportação TXT + relatório PDF com listagem de dados&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 23/1/2021: correção da verificação do relógio + suporte do firmware 3.13 + suporte do firmware 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1/1/2021: página inicial + suporte do firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 10/12/2020: suporte do firmware 4.00 + correção do pedido de palavra-passe + correção da paginação da tabela do relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 18/11/2020, suporte do firmware 5.05 + suporte do firmware 6.14 + verificação de atualizações&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 26/10/2020: correção do nível de bateria com firmware antigo + escolha do fuso horário + gravação automática após a descarga&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 4/10/2020: tradução para neerlandês + tradução para português&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 12/9/2020: tradução para dinamarquês + correção de registadores desligados durante a leitura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 20/8/2020, etiquetas PDF em chinês e japonês + tradução para polaco + suporte do firmware 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 29/7/2020: registadores Vintor + registadores nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7/7/2020: suporte do firmware 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 14/6/2020, correção do pedido de palavra-passe + série Wd1&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 23/5/2020: registadores p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 1/5/2020, correção de descrições longas no PDF + correção da hora de verão na hora de início&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 8/4/2020: registadores Rilo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 17/3/2020: gama criogénica + registadores de caixa Tuvo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 24/2/2020: canal de luz + correção da apresentação do atraso de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2/2/2020: correção do nível de bateria com firmware antigo + suporte do firmware 1.21 + correção do separador decimal nas exportações&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 10/1/2020: correção dos limites em Fahrenheit + tabela de sondas RTD + suporte do firmware 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 19/12/2019: variantes com sonda externa + correção do separador CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 27/11/2019, opção de LCD sempre ligado&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 4/11/2019: correção da paginação da tabela do relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 13/10/2019: opção de sinal sonoro de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 21/9/2019: correção da paginação da tabela do relatório + correção da verificação do relógio + suporte do firmware 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 29/8/2019: correção de descrições longas no PDF + opção de reinício manual + correção da paginação da tabela do relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 7/8/2019: início por temperatura + suporte do firmware 4.12 + opção de botão de paragem&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 16/7/2019: correção do pedido de palavra-passe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 24/6/2019: registo em ciclo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 1/6/2019, modo viagem + suporte do firmware 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 10/5/2019: reavaliação num intervalo escolhido&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 18/4/2019: correção da verificação do relógio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 26/3/2019: exportação JPG do gráfico + temas de cor do gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 4/3/2019: cursor e zoom no gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 10/2/2019, histórico de firmware + anotações no gráfico + marcadores no gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 18/1/2019: atualização de firmware a partir do servidor + suporte do firmware 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 27/12/2018: registo anual de produção&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 5/12/2018: correção da verificação após a configuração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 12/11/2018: datas de calibração a partir do servidor + calibração com até sete pontos + calibração de humidade&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 21/10/2018: fusão de calibrações + correção do nível de bateria com firmware antigo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 29/9/2018, relatório de qualidade + correção do separador decimal nas exportações + correção da duração máxima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 7/9/2018: declaração de exatidão para um lote + suporte do firmware 5.27 + protocolo de tratamento térmico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 15/8/2018: suporte do firmware 2.04 + ficheiro CSV de dados brutos com o relatório de validação&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 24/7/2018, correção de descrições longas no PDF + correção da duração máxima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 2/7/2018: relatório de validação com seleção múltipla&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 9/6/2018: correção do pedido de palavra-passe + suporte do firmware 3.07 + definição da energia de ativação da MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 18/5/2018: correção do aviso de ficheiro guardado&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 26/4/2018: letalidade F0 no relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 3/4/2018, fim de sessão automático + cópia de segurança e restauro dos dados dos utilizadores&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 12/3/2018, gestão de utilizadores com registo de auditoria&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 18/2/2018: correção de registadores desligados durante a leitura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 27/1/2018: suporte do firmware 5.13 + botões de modelo com imagens + correção de registadores desligados durante a leitura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 4/1/2018: modelos de configuração + correção de registadores desligados durante a leitura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 13/12/2017, correção do pedido de palavra-passe + perfis de configuração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 21/11/2017: correção do nível de bateria com firmware antigo + correção da apresentação do atraso de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 29/10/2017: escolha das escalas do PDF para registadores p1LcdRi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 7/10/2017: definições do menu LCD para registadores p1Lcd + suporte do firmware 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.cpp" line="20"/>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Escrito e mantido pela equipa de desenvolvimento do PemtoManager</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.cpp" line="44"/>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="80"/>
        <source>Verification Failed, Logger: </source>
        <translation>Falha na verificação, registador: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="81"/>
        <source>Configuration Failed, Logger: </source>
        <translation>Falha na configuração, registador: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="97"/>
        <source>the logger did not answer the clock command in time</source>
        <translation>o registador não respondeu a tempo ao comando do relógio</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="99"/>
        <source>the logger answered a clock that cannot be read</source>
        <translation>o registador devolveu uma hora que não pode ser lida</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="100"/>
        <source>the logger clock is %1 s ahead</source>
        <translation>o relógio do registador está %1 s adiantado</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="101"/>
        <source>the logger clock is %1 s behind</source>
        <translation>o relógio do registador está %1 s atrasado</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="116"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="202"/>
        <source>the data file could not be read back</source>
        <translation>não foi possível voltar a ler o ficheiro de dados</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="118"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="203"/>
        <source>header byte %1 differs from what was written</source>
        <translation>o byte %1 do cabeçalho difere do que foi escrito</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="126"/>
        <source>the logger PDF differs from the one written</source>
        <translation>o PDF do registador difere do que foi escrito</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="142"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="183"/>
        <source>the clock command could not be written</source>
        <translation>não foi possível escrever o comando do relógio</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="145"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="185"/>
        <source>the logger PDF could not be written</source>
        <translation>não foi possível escrever o PDF do registador</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="147"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="187"/>
        <source>the data file could not be written</source>
        <translation>não foi possível escrever o ficheiro de dados</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="154"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="195"/>
        <source>Verifying Logger: </source>
        <translation>A verificar o registador: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="207"/>
        <source>the commands that start the configuration could not be written</source>
        <translation>não foi possível escrever os comandos que iniciam a configuração</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="262"/>
        <source>not a logger that is read back</source>
        <translation>não é um registador que seja relido</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="292"/>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>a unidade do registador não está presente (%1)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="294"/>
        <source>its data file is not on the drive any more: %1</source>
        <translation>o seu ficheiro de dados já não está na unidade: %1</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="296"/>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>o ficheiro de dados na unidade não é deste registador: %1</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <location filename="../../app/server/cdownloader.cpp" line="41"/>
        <source>The server did not answer within %1 seconds.</source>
        <translation>O servidor não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <location filename="../../app/server/cdownloader.cpp" line="43"/>
        <source>The server answered %1 %2.</source>
        <translation>O servidor respondeu %1 %2.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <location filename="../../app/settings/cfile_export.cpp" line="85"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="14"/>
        <source>Firmware Upgrade</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="22"/>
        <source>Logger Type:</source>
        <translation>Tipo de registador:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="84"/>
        <source>Current Firmware Version:</source>
        <translation>Versão atual do firmware:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="108"/>
        <source>New Firmware File:</source>
        <translation>Novo ficheiro de firmware:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="125"/>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="195"/>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="229"/>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="262"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="149"/>
        <source>New Firmware Version:</source>
        <translation>Nova versão do firmware:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="185"/>
        <source>Check Firmware</source>
        <translation>Verificar firmware</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="215"/>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="249"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="116"/>
        <source>This logger takes no firmware file.</source>
        <translation>Este registador não aceita ficheiros de firmware.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="118"/>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>O ficheiro de firmware não pode ser utilizado neste registador.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="199"/>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>Os dados do registador são guardados em %1</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="201"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="254"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="378"/>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar atualização de firmware</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="215"/>
        <source>Upgrade done...</source>
        <translation>Atualização concluída...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="234"/>
        <source>The logger did not answer within %1 s.</source>
        <translation>O registador não respondeu em %1 s.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="246"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="284"/>
        <source>Wait for Logger to reboot...</source>
        <translation>A aguardar o reinício do registador...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="257"/>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>Foi ligado outro registador em seu lugar: nada foi escrito nele.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="264"/>
        <source>Upload Firmware...</source>
        <translation>A carregar o firmware...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="293"/>
        <source>Reconfigure the logger...</source>
        <translation>A reconfigurar o registador...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="297"/>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>Foi ligado outro registador em seu lugar: nada foi configurado.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="156"/>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="241"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="323"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="397"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="419"/>
        <source>The logger is not connected.</source>
        <translation>O registador não está ligado.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="342"/>
        <source>The firmware file carries no version.</source>
        <translation>O ficheiro de firmware não indica nenhuma versão.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="350"/>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>O número de série do registador não permite formar um nome de ficheiro para a cópia de segurança.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="371"/>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>Não foi possível guardar os dados do registador em %1: nada foi escrito no registador.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="382"/>
        <source>Upload Firmware</source>
        <translation>Carregar firmware</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="387"/>
        <source>Reboot Logger</source>
        <translation>Reiniciar registador</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="411"/>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>Não foi possível escrever o pedido de atualização no registador.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="450"/>
        <source>The clock command could not be written to the logger.</source>
        <translation>Não foi possível escrever o comando do relógio no registador.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="457"/>
        <source>The firmware could not be written to the logger.</source>
        <translation>Não foi possível escrever o firmware no registador.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="478"/>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>O registador voltou sem o novo firmware: nada foi configurado.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="482"/>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>Não foi possível ler a cópia de segurança: nada foi configurado.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="523"/>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>O registador não contém a configuração que foi escrita.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="524"/>
        <source>The configuration could not be written to the logger.</source>
        <translation>Não foi possível escrever a configuração no registador.</translation>
    </message>
    <message>
        <location filename="../../calibration/firmwarelists.cpp" line="84"/>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>A lista de firmware do servidor não indica nenhum ficheiro de firmware.</translation>
    </message>
    <message>
        <location filename="../../calibration/firmwarelists.cpp" line="103"/>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>O ficheiro de firmware %1 do servidor não se destina a este registador.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="98"/>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Atualização de firmware... %1 %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="160"/>
        <source>The file %1 does not exist.</source>
        <translation>O ficheiro %1 não existe.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="321"/>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="322"/>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="119"/>
        <source>no record mark &apos;:&apos;</source>
        <translation>falta a marca de registo &apos;:&apos;</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="125"/>
        <source>not a hexadecimal digit</source>
        <translation>não é um dígito hexadecimal</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="130"/>
        <source>record too short</source>
        <translation>registo demasiado curto</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="136"/>
        <source>record length does not match its byte count</source>
        <translation>o comprimento do registo não corresponde ao seu número de bytes</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="143"/>
        <source>record checksum wrong</source>
        <translation>soma de verificação do registo errada</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="265"/>
        <source>Firmware file, line %1: %2</source>
        <translation>Ficheiro de firmware, linha %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="271"/>
        <source>data after the end record</source>
        <translation>dados após o registo final</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="285"/>
        <source>extended address record without two data bytes</source>
        <translation>registo de endereço estendido sem dois bytes de dados</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="293"/>
        <source>Firmware file: the end record is missing</source>
        <translation>Ficheiro de firmware: falta o registo final</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="297"/>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Ficheiro de firmware: a última linha não é o registo final %1</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="310"/>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Não é possível abrir o ficheiro de firmware %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="315"/>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Não é possível ler o ficheiro de firmware %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="328"/>
        <source>The firmware file %1 is too large</source>
        <translation>O ficheiro de firmware %1 é demasiado grande</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="336"/>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Não é possível escrever a imagem de firmware %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="346"/>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>A imagem de firmware tem %1 bytes; este registador precisa de %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="354"/>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>A imagem de firmware está danificada (palavra de controlo errada em %1)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="413"/>
        <source>This logger model takes no firmware image</source>
        <translation>Este modelo de registador não aceita imagens de firmware</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="422"/>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>O ficheiro de firmware %1 é demasiado grande para este registador</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="434"/>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 não é um ficheiro de firmware (*.hex, *.pmf)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="439"/>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>O firmware destina-se à versão de hardware %1; este registador tem a versão de hardware %2</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="43"/>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Falha ao escrever o firmware no registador: %1</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="60"/>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="98"/>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 não é o ficheiro de dados deste registador</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="64"/>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>O firmware para a versão de hardware %1 não é adequado a este registador (versão de hardware %2)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="74"/>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>A imagem de firmware destina-se à versão de hardware %1 e não à %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="79"/>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="107"/>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>Não foi possível anunciar o carregamento do firmware ao registador</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="113"/>
        <source>The logger was not told to take the new firmware</source>
        <translation>O registador não recebeu ordem para adotar o novo firmware</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <location filename="../../dialogs/widgets/citaliantimezone.ui" line="14"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/citaliantimezone.ui" line="20"/>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Certifique-se de que escolhe o fuso horário local correto.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/citaliantimezone.ui" line="27"/>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Para alterar o fuso horário, vá a &quot;Preferências&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="14"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="20"/>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="28"/>
        <source>Current Value</source>
        <translation>Valor atual</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="35"/>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="42"/>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="49"/>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="56"/>
        <source># Records</source>
        <translation># Registos</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="63"/>
        <source>Date / Time</source>
        <translation>Data / Hora</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="70"/>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="77"/>
        <source>Serial #</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="84"/>
        <source>Start / Stop</source>
        <translation>Início / Paragem</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="93"/>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="154"/>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="116"/>
        <source>LCD Options</source>
        <translation>Opções LCD</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="124"/>
        <source>Show Alarms</source>
        <translation>Mostrar alarmes</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="131"/>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar temp./hum.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="138"/>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grande / Temp. pequena</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="145"/>
        <source>Show Temp./30s</source>
        <translation>Mostrar temp./30s</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="177"/>
        <source>PDF Ranges</source>
        <translation>Escalas PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="185"/>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="192"/>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="199"/>
        <source>Set Max / Min</source>
        <translation>Definir máx. / mín.</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="422"/>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="427"/>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Não é possível ler o modelo PDF do registador %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="453"/>
        <source>%1 is not a PDF file.</source>
        <translation>%1 não é um ficheiro PDF.</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="461"/>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>O modelo PDF do registador %1 é demasiado grande: o registador não consegue endereçar todos os seus campos.</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="469"/>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>O modelo PDF do registador %1 contém caracteres sem escape; não consegue manter o seu tamanho.</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="438"/>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Não é possível escrever o modelo PDF do registador %1: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="31"/>
        <source>The folder could not be created: %1</source>
        <translation>Não foi possível criar a pasta: %1</translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="47"/>
        <source>No file name inside the home path could be formed.</source>
        <translation>Não foi possível formar nenhum nome de ficheiro dentro da pasta principal.</translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="105"/>
        <source>Files have successfully been saved:</source>
        <translation>Os ficheiros foram guardados com êxito:</translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="140"/>
        <source>Not saved: </source>
        <translation>Não guardado: </translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_loop.cpp" line="173"/>
        <source>The logger&apos;s data file cannot be read: </source>
        <translation>Não é possível ler o ficheiro de dados do registador: </translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_loop.cpp" line="377"/>
        <source>Reload Logger: </source>
        <translation>Recarregar registador: </translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <location filename="../../dialogs/widgets/cmessage.ui" line="14"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cmessage.ui" line="29"/>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="20"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="26"/>
        <source>No Password</source>
        <translation>Sem palavra-passe</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="33"/>
        <source>Set Password</source>
        <translation>Definir palavra-passe</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="40"/>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="48"/>
        <source>Enter new Password</source>
        <translation>Introduza a nova palavra-passe</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="94"/>
        <source>Enter new Password again</source>
        <translation>Introduza novamente a nova palavra-passe</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.cpp" line="70"/>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>O registador não consegue guardar esta palavra-passe: utilize caracteres Latin-1 diferentes de ÿ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.cpp" line="89"/>
        <source>Maximum password length: 16 characters</source>
        <translation>Comprimento máximo da palavra-passe: 16 caracteres</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <location filename="../../dialogs/widgets/cpassask.ui" line="14"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpassask.ui" line="29"/>
        <source>This logger / file is password protected.</source>
        <translation>Este registador / ficheiro está protegido por palavra-passe.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpassask.ui" line="38"/>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpassask.ui" line="86"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="24"/>
        <source>EL</source>
        <translation>MB</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="24"/>
        <source>L</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="24"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="24"/>
        <source>H</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="24"/>
        <source>EH</source>
        <translation>MA</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="74"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="74"/>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_graph.cpp" line="206"/>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Hora/Data (dd/mm/aa)</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_graph.cpp" line="209"/>
        <source>#Readings</source>
        <translation>#Leituras</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_graph.cpp" line="212"/>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_graph.cpp" line="400"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="115"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="158"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="127"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="79"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="133"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="206"/>
        <location filename="../../pdf/reportrows.cpp" line="89"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="55"/>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>O modelo PDF do registador não foi escrito: %1 &quot;%2&quot; contém &quot;%3&quot;, que o registador tomaria por um dos seus próprios campos.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="99"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="479"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="627"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="817"/>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>O modelo PDF do registador não foi escrito: %1 não pode ser substituído.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="102"/>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>O modelo PDF do registador não foi escrito: não é um registador p1Lcd.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="125"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="323"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="833"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="488"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="43"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="49"/>
        <location filename="../../pdf/dualchannelrows.h" line="57"/>
        <location filename="../../pdf/productionrows.cpp" line="73"/>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="127"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="325"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="834"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="45"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="50"/>
        <location filename="../../pdf/dualchannelrows.h" line="59"/>
        <location filename="../../pdf/productionrows.cpp" line="74"/>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="127"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="687"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="45"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="84"/>
        <location filename="../../pdf/productionrows.cpp" line="43"/>
        <source>Single use Int.Temp.</source>
        <translation>Temp. int. uso único</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="128"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="326"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="835"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="46"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="51"/>
        <location filename="../../pdf/dualchannelrows.h" line="60"/>
        <location filename="../../pdf/productionrows.cpp" line="75"/>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="129"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="327"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="836"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="47"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="52"/>
        <location filename="../../pdf/dualchannelrows.h" line="61"/>
        <location filename="../../pdf/productionrows.cpp" line="76"/>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="130"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="328"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="837"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="48"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="53"/>
        <location filename="../../pdf/dualchannelrows.h" line="62"/>
        <location filename="../../pdf/productionrows.cpp" line="77"/>
        <source>Firmware Version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="133"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="330"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="489"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="50"/>
        <location filename="../../pdf/dualchannelrows.h" line="64"/>
        <location filename="../../pdf/productionrows.cpp" line="80"/>
        <source>Software Version:</source>
        <translation>Versão do software:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="138"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="337"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="53"/>
        <location filename="../../pdf/dualchannelrows.h" line="71"/>
        <source>Conf. Trip Dur.:</source>
        <translation>Dur. viagem conf.:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="139"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="338"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="843"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="56"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="59"/>
        <location filename="../../pdf/dualchannelrows.h" line="72"/>
        <location filename="../../pdf/productionrows.cpp" line="83"/>
        <source>Temp. Unit:</source>
        <translation>Unidade temp.:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="140"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="339"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="843"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="56"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="59"/>
        <location filename="../../pdf/dualchannelrows.h" line="72"/>
        <location filename="../../pdf/productionrows.cpp" line="83"/>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="140"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="339"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="843"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="56"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="59"/>
        <location filename="../../pdf/dualchannelrows.h" line="72"/>
        <location filename="../../pdf/productionrows.cpp" line="83"/>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="148"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="341"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="844"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="58"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="60"/>
        <location filename="../../pdf/dualchannelrows.h" line="74"/>
        <location filename="../../pdf/productionrows.cpp" line="84"/>
        <source>Temp. Range:</source>
        <translation>Gama temp.:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="155"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="348"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="847"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="490"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="61"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="63"/>
        <location filename="../../pdf/dualchannelrows.h" line="77"/>
        <location filename="../../pdf/productionrows.cpp" line="87"/>
        <source>Sampling Rate:</source>
        <translation>Intervalo de amostragem:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="156"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="349"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="848"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="62"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="64"/>
        <location filename="../../pdf/dualchannelrows.h" line="78"/>
        <location filename="../../pdf/productionrows.cpp" line="88"/>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="158"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="351"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="830"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="40"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="44"/>
        <location filename="../../pdf/dualchannelrows.h" line="55"/>
        <location filename="../../pdf/productionrows.cpp" line="68"/>
        <source>Parameter not set</source>
        <translation>Parâmetro não definido</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="159"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="352"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="849"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="64"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="65"/>
        <location filename="../../pdf/dualchannelrows.h" line="79"/>
        <location filename="../../pdf/productionrows.cpp" line="89"/>
        <source>Start Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="162"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="354"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="851"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="66"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="67"/>
        <location filename="../../pdf/dualchannelrows.h" line="81"/>
        <location filename="../../pdf/productionrows.cpp" line="90"/>
        <source>Stop Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="166"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="357"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="73"/>
        <location filename="../../pdf/dualchannelrows.h" line="88"/>
        <source>Configured by:</source>
        <translation>Configurado por:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="167"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="358"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="74"/>
        <location filename="../../pdf/dualchannelrows.h" line="89"/>
        <source>Configured on:</source>
        <translation>Configurado em:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="205"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="504"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="656"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="865"/>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="207"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="213"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="428"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="501"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="654"/>
        <location filename="../../pdf/cpdf_production.cpp" line="64"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="219"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="251"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="276"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="209"/>
        <location filename="../../pdf/reportrows.cpp" line="448"/>
        <location filename="../../pdf/reportrows.cpp" line="461"/>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="218"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="433"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="877"/>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>O modelo PDF do registador não foi escrito: a biblioteca PDF não conseguiu iniciar um documento.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="225"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="449"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="882"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="548"/>
        <location filename="../../pdf/cpdf_production.cpp" line="46"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="210"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="242"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="265"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="198"/>
        <source>Specification &amp; Configuration</source>
        <translation>Características &amp; configuração</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="227"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="451"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="212"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="244"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="269"/>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima / abaixo dos alarmes)</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="240"/>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Lcd tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="242"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="301"/>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Este p1Lcd, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Pemto.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="261"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="468"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="895"/>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>O modelo PDF do registador não foi escrito: não foi possível guardar %1.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="708"/>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Este p1Ri, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Pemto.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="711"/>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1HT tem uma exatidão de +/-0.2°C de -40°C a +125°C (-40°F a +257°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="713"/>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Ri tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="777"/>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este p1RiH tem uma exatidão típica de humidade relativa de 1.8 %RH de 0 a 100%RH, um tempo de resposta (T63%) de 4s e uma resolução de 0.01 %RH.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="820"/>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>O modelo PDF do registador não foi escrito: não é um registador Tuvo.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_production.cpp" line="84"/>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>Este p1Lcd, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi testado na câmara climática da Pemto.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_production.cpp" line="100"/>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocolo Pemto de inativação térmica de vírus    Ficheiro criado:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_production.cpp" line="124"/>
        <source>Quality Report                 File Created at:</source>
        <translation>Relatório de qualidade                 Ficheiro criado em:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="839"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="51"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="55"/>
        <location filename="../../pdf/dualchannelrows.h" line="65"/>
        <location filename="../../pdf/productionrows.cpp" line="81"/>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="840"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="55"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="56"/>
        <location filename="../../pdf/dualchannelrows.h" line="67"/>
        <location filename="../../pdf/dualchannelrows.h" line="69"/>
        <location filename="../../pdf/productionrows.cpp" line="82"/>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="59"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="61"/>
        <location filename="../../pdf/dualchannelrows.h" line="75"/>
        <location filename="../../pdf/productionrows.cpp" line="85"/>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="60"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="62"/>
        <location filename="../../pdf/dualchannelrows.h" line="76"/>
        <location filename="../../pdf/productionrows.cpp" line="86"/>
        <source>Total Records:</source>
        <translation>Total de registos:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="105"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="93"/>
        <location filename="../../pdf/dualchannelrows.h" line="139"/>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="105"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="93"/>
        <location filename="../../pdf/dualchannelrows.h" line="139"/>
        <location filename="../../pdf/dualchannelrows.h" line="162"/>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="107"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="94"/>
        <location filename="../../pdf/dualchannelrows.h" line="140"/>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="107"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="94"/>
        <location filename="../../pdf/dualchannelrows.h" line="140"/>
        <location filename="../../pdf/dualchannelrows.h" line="163"/>
        <source>Trip Duration:</source>
        <translation>Duração da viagem:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="108"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="96"/>
        <location filename="../../pdf/dualchannelrows.h" line="141"/>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="108"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="96"/>
        <location filename="../../pdf/dualchannelrows.h" line="141"/>
        <location filename="../../pdf/dualchannelrows.h" line="164"/>
        <source>Time within Spec:</source>
        <translation>Tempo dentro dos limites:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="109"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="98"/>
        <location filename="../../pdf/dualchannelrows.h" line="142"/>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="109"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="98"/>
        <location filename="../../pdf/dualchannelrows.h" line="142"/>
        <location filename="../../pdf/dualchannelrows.h" line="165"/>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="110"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="99"/>
        <location filename="../../pdf/dualchannelrows.h" line="152"/>
        <location filename="../../pdf/dualchannelrows.h" line="165"/>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="110"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="125"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="99"/>
        <location filename="../../pdf/dualchannelrows.h" line="152"/>
        <location filename="../../pdf/dualchannelrows.h" line="166"/>
        <source>Stopped Time:</source>
        <translation>Parado em:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="111"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="125"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="100"/>
        <location filename="../../pdf/dualchannelrows.h" line="153"/>
        <location filename="../../pdf/dualchannelrows.h" line="166"/>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="111"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="126"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="100"/>
        <location filename="../../pdf/dualchannelrows.h" line="153"/>
        <location filename="../../pdf/dualchannelrows.h" line="167"/>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="115"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="120"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="93"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="98"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="118"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="119"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="126"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="103"/>
        <location filename="../../pdf/dualchannelrows.h" line="167"/>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="158"/>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>O equipamento de referência utilizado é rastreável ao National Institute of Standards and Technology. Dispositivo:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="160"/>
        <source>Statement of accuracy: </source>
        <translation>Declaração de exatidão: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cpdftemplate.cpp" line="84"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="214"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="247"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="272"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="204"/>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Resumo / Estatísticas         Ficheiro criado em:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="228"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="308"/>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Lcd tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="535"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="62"/>
        <location filename="../../pdf/productionrows.cpp" line="33"/>
        <source>Multi-use Temp/Hum</source>
        <translation>Temp/Hum multiuso</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="538"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="65"/>
        <location filename="../../pdf/productionrows.cpp" line="34"/>
        <source>Multi-use Ext.Temp.</source>
        <translation>Temp. ext. multiuso</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="540"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="685"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="67"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="82"/>
        <location filename="../../pdf/productionrows.cpp" line="35"/>
        <location filename="../../pdf/productionrows.cpp" line="41"/>
        <source>Multi-use Int.Temp.</source>
        <translation>Temp. int. multiuso</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="113"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="162"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="137"/>
        <source>Humidity %R.H.</source>
        <translation>Humidade %R.H.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="117"/>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="590"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="585"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="265"/>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Este p1Lcd tem uma exatidão de ±2.0%RH de 0%RH a 90%RH.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="561"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="532"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="266"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="275"/>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Este p1Lcd tem uma exatidão de ±0.3°C de -40°C a +80°C.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="444"/>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>O modelo PDF do registador não foi escrito: a biblioteca PDF não conseguiu adicionar uma página.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="482"/>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>O modelo PDF do registador não foi escrito: não é um registador p1LcdRi.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="557"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="563"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="269"/>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Lcd tem uma exatidão de ±0.2°C de -40°C a +80°C e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="560"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="567"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="273"/>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Este p1Lcd tem uma exatidão de ±0.3°C de -40°C a +130°C.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="571"/>
        <source>Hum. Range:</source>
        <translation>Gama hum.:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="587"/>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Este p1Lcd, com uma exatidão de +/-0.2°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Pemto.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="630"/>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>O modelo PDF do registador não foi escrito: não é um registador p1Ri.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="683"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="80"/>
        <location filename="../../pdf/productionrows.cpp" line="39"/>
        <source>Multi-use High Temp.</source>
        <translation>Alta temp. multiuso</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="685"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="82"/>
        <location filename="../../pdf/productionrows.cpp" line="41"/>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Temp/Hum int. multiuso</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="158"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="133"/>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="160"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="135"/>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="739"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="289"/>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Ri tem uma exatidão típica de temperatura de +/-0.2°C de -40°C a +80°C (-40°F a +176°F), um tempo de resposta (T63%) de 2s e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="293"/>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Ri tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="305"/>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este p1Lcd tem uma exatidão típica de humidade relativa de 1.8 %RH de 0 a 100%RH, um tempo de resposta (T63%) de 4s e uma resolução de 0.01 %RH.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="834"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="50"/>
        <source>Multi-use Smart Logger</source>
        <translation>Registador inteligente multiuso</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="103"/>
        <location filename="../../pdf/reportrows.cpp" line="448"/>
        <source>Sensor Serial:</source>
        <translation>N.º de série do sensor:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="862"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="107"/>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="884"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="200"/>
        <source>Alarm Status/Statistics</source>
        <translation>Estado dos alarmes/Estatísticas</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="229"/>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Este Rilo, com uma exatidão de +/-0.5°C de -40°C a -10°C e de +/-0.3°C de -10°C a 80°C (+/-0.9°F de -40°F a 14°F, +/-0.6°F de 14°F a 176°F) e uma resolução de 0.01°C (°F), foi calibrado em temperatura na câmara de calibração da Calvirex Recorders.</translation>
    </message>
    <message>
        <location filename="../../pdf/dualchannelrows.h" line="162"/>
        <source>Maximum Humidity:</source>
        <translation>Humidade máxima:</translation>
    </message>
    <message>
        <location filename="../../pdf/dualchannelrows.h" line="163"/>
        <source>Minimum Humidity:</source>
        <translation>Humidade mínima:</translation>
    </message>
    <message>
        <location filename="../../pdf/dualchannelrows.h" line="164"/>
        <source>Average Humidity:</source>
        <translation>Humidade média:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="335"/>
        <location filename="../../pdf/productionrows.cpp" line="57"/>
        <source>Multiple</source>
        <translation>Múltiplo</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="63"/>
        <source>DST</source>
        <translation>H. verão</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="71"/>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="73"/>
        <source>In start delay</source>
        <translation>Em atraso de início</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="75"/>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="77"/>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="85"/>
        <location filename="../../pdf/reportrows.cpp" line="98"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="87"/>
        <source>Start timer</source>
        <translation>Temporizador de início</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="98"/>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="100"/>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="102"/>
        <source>#Records reached</source>
        <translation>#Registos atingido</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="104"/>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="106"/>
        <source>Stop  timer</source>
        <translation>Temporizador de paragem</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="124"/>
        <source>Calibration due:</source>
        <translation>Próxima calibração:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="160"/>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="160"/>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="162"/>
        <location filename="../../pdf/reportrows.cpp" line="164"/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="162"/>
        <location filename="../../pdf/reportrows.cpp" line="164"/>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="163"/>
        <location filename="../../pdf/reportrows.cpp" line="164"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="163"/>
        <location filename="../../pdf/reportrows.cpp" line="165"/>
        <source>Out of Spec.</source>
        <translation>Fora dos lim.</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="166"/>
        <source>EH:</source>
        <translation>MA:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="166"/>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="166"/>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="166"/>
        <source>EL:</source>
        <translation>MB:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="175"/>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="417"/>
        <location filename="../../pdf/reportrows.cpp" line="432"/>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="417"/>
        <location filename="../../pdf/reportrows.cpp" line="433"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="449"/>
        <location filename="../../pdf/reportrows.cpp" line="461"/>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="511"/>
        <source>File Created by:</source>
        <translation>Ficheiro criado por:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="254"/>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Nenhum dos registadores selecionados é um p1LcdRi com dados registados.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="256"/>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>O intervalo do registador de referência é de 0 s, pelo que o ciclo não tem passos.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="258"/>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Com o intervalo do registador de referência, o ciclo tem mais de %1 passos: os registos estão demasiado afastados.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="458"/>
        <source>The PDF library could not begin the report.</source>
        <translation>A biblioteca PDF não conseguiu iniciar o relatório.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="467"/>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Este relatório foi gerado com o seguinte conjunto de dados brutos:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="491"/>
        <source>Cycle start:</source>
        <translation>Início do ciclo:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="492"/>
        <source>Cycle end:</source>
        <translation>Fim do ciclo:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="493"/>
        <source>Duration cycle:</source>
        <translation>Duração do ciclo:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="494"/>
        <source># Loggers:</source>
        <translation># Registadores:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="506"/>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Máximo:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="512"/>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Mínimo:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="526"/>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>O equipamento de referência utilizado é rastreável ao National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="559"/>
        <source>Hot &amp; Cold spots</source>
        <translation>Pontos quentes &amp; frios</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="581"/>
        <source>High &amp; Low spots</source>
        <translation>Pontos altos &amp; baixos</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="675"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="723"/>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Cancelado: nenhum relatório foi escrito e os ficheiros já existentes foram mantidos.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="680"/>
        <source>The report could not be saved as %1.</source>
        <translation>Não foi possível guardar o relatório como %1.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="697"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="735"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="762"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="829"/>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Não foi possível escrever o ficheiro de dados brutos %1: %2</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="820"/>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>O ficheiro de dados brutos foi cancelado; %1 ficou inalterado.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_table.cpp" line="32"/>
        <source>Internal:</source>
        <translation>Interno:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_table.cpp" line="36"/>
        <source>External:</source>
        <translation>Externo:</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="191"/>
        <location filename="../../presentation/widgets/cplot.cpp" line="214"/>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="192"/>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="197"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="221"/>
        <location filename="../../presentation/widgets/cplot.cpp" line="234"/>
        <source>Internal Humidity (%RH)</source>
        <translation>Humidade interna (%RH)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="223"/>
        <source>Internal Light (Lux)</source>
        <translation>Luz interna (Lux)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="233"/>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="119"/>
        <location filename="../../presentation/widgets/cplot.cpp" line="270"/>
        <source>Date &amp; Time</source>
        <translation>Data &amp; hora</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="410"/>
        <source>External Temperature (°C)</source>
        <translation>Temperatura externa (°C)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="410"/>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="414"/>
        <location filename="../../presentation/widgets/cplot.cpp" line="420"/>
        <source>Humidity (%RH)</source>
        <translation>Humidade (%RH)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="416"/>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="418"/>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura ambiente (°C)</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="167"/>
        <location filename="../../app/server/cserverlink.cpp" line="209"/>
        <location filename="../../app/server/cserverlink.cpp" line="231"/>
        <location filename="../../app/server/cserverlink.cpp" line="262"/>
        <source>No server is configured.</source>
        <translation>Nenhum servidor está configurado.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="174"/>
        <location filename="../../app/server/cserverlink.cpp" line="192"/>
        <source>The address is not on the server.</source>
        <translation>O endereço não existe no servidor.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="267"/>
        <source>The query could not be enciphered.</source>
        <translation>Não foi possível cifrar a consulta.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="292"/>
        <location filename="../../app/server/cserverlink.cpp" line="640"/>
        <source>Upgrade information not found on the server:</source>
        <translation>Não foram encontradas informações de atualização no servidor:</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="294"/>
        <location filename="../../app/server/cserverlink.cpp" line="318"/>
        <source>Server request failed: %1</source>
        <translation>Falha no pedido ao servidor: %1</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="467"/>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>Foram descarregados novos coeficientes de calibração, que serão transferidos para o Rilo na próxima configuração.
</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="468"/>
        <source>The new calibration date is: %1
</source>
        <translation>A nova data de calibração é: %1
</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="469"/>
        <source>The due calibration date is: %1</source>
        <translation>A data da próxima calibração é: %1</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="507"/>
        <source>Calibration file not found on the server.</source>
        <translation>O ficheiro de calibração não foi encontrado no servidor.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="516"/>
        <source>The calibration file from the server is too large.</source>
        <translation>O ficheiro de calibração do servidor é demasiado grande.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="546"/>
        <source>The file from the server is too large: not saved.</source>
        <translation>O ficheiro do servidor é demasiado grande: não foi guardado.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="551"/>
        <source>The server sent a page instead of a file: not saved.</source>
        <translation>O servidor enviou uma página em vez de um ficheiro: não foi guardado.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="650"/>
        <source>This new version is available: </source>
        <translation>Está disponível uma nova versão: </translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="650"/>
        <source>Do you want this upgrade ?</source>
        <translation>Pretende instalar esta atualização?</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="656"/>
        <source>The download page could not be opened.</source>
        <translation>Não foi possível abrir a página de transferência.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="660"/>
        <source>This application is up to date: </source>
        <translation>Esta aplicação está atualizada: </translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="32"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="60"/>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="66"/>
        <source>Defaults Settings</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="84"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="2119"/>
        <source>Home Path</source>
        <translation>Pasta principal</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="102"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="2135"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="2223"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="2403"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="111"/>
        <source>Create sub-folder by:</source>
        <translation>Criar subpasta por:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="124"/>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="131"/>
        <source>Date (yyyymmdd)</source>
        <translation>Data (aaaammdd)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="138"/>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="145"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="152"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1094"/>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="159"/>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nome de ficheiro após o separador &apos;|&apos;</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="166"/>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="195"/>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="215"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hora do Leste - Ontário &amp;amp; Quebeque - maioria dos locais&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="222"/>
        <source>Current Time at specified location:</source>
        <translation>Hora atual no local indicado:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="229"/>
        <source>Temperature Unit:</source>
        <translation>Unidade de temperatura:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="252"/>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV do Excel:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="268"/>
        <source>Excel Decimal:</source>
        <translation>Decimal do Excel:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="281"/>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia de ativação MKT (kJ/mol):</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="310"/>
        <source>Start Button Delay (sec.)</source>
        <translation>Atraso botão início (s)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="320"/>
        <source>Sound Enable</source>
        <translation>Som ativado</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="327"/>
        <source>Auto. Upgrade Disable</source>
        <translation>Sem atualização auto.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="336"/>
        <source>Template Button Module</source>
        <translation>Módulo botões de modelo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="343"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="2319"/>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="350"/>
        <source>Calibration Update Module</source>
        <translation>Módulo atualiz. calibração</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="357"/>
        <source>Calibration Date Update Module</source>
        <translation>Módulo atualiz. datas calib.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="364"/>
        <source>User Offset Module</source>
        <translation>Módulo offset do utilizador</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="371"/>
        <source>WYN mode</source>
        <translation>Modo WYN</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="378"/>
        <source>21CFR part 11</source>
        <translation>21CFR parte 11</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="385"/>
        <source>User Maintenance Mode</source>
        <translation>Modo manutenção utilizador</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="397"/>
        <source>On Logger Detection</source>
        <translation>Ao detetar um registador</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="403"/>
        <source>Set Tab</source>
        <translation>Mostrar separador</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="420"/>
        <source>Add date and time to file name.</source>
        <translation>Adicionar data e hora ao nome do ficheiro.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="437"/>
        <source>Save PMD</source>
        <translation>Guardar PMD</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="444"/>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="451"/>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="458"/>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="465"/>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="472"/>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="482"/>
        <source>Logger</source>
        <translation>Registador</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="497"/>
        <source>Auto Reload</source>
        <translation>Recarga auto.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="504"/>
        <source>Beep Button</source>
        <translation>Sinal botão</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="511"/>
        <source>Beep Alarm</source>
        <translation>Sinal alarme</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="518"/>
        <source>Double Check</source>
        <translation>Dupla verificação</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="555"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="176"/>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="561"/>
        <source>Color / Width / Themes</source>
        <translation>Cor / Espessura / Temas</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="569"/>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="604"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1434"/>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="655"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1485"/>
        <source>Curve #2</source>
        <translation>Curva #2</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="706"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1536"/>
        <source>Very high alarm</source>
        <translation>Alarme muito alto</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="757"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1587"/>
        <source>High alarm</source>
        <translation>Alarme alto</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="808"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1638"/>
        <source>Low alarm</source>
        <translation>Alarme baixo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="859"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1689"/>
        <source>Very low alarm</source>
        <translation>Alarme muito baixo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="910"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="964"/>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1015"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1050"/>
        <source>Zoom fit to screen</source>
        <translation>Ajustar ao ecrã</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1057"/>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1064"/>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1071"/>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1080"/>
        <source>Show legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1087"/>
        <source>Serial Number (multi-link)</source>
        <translation>Número de série (multiligação)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1149"/>
        <source>border-image: url(:/Pictures/alarmLine.png);</source>
        <translation>border-image: url(:/Pictures/alarmLine.png);</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1177"/>
        <source>border-image: url(:/Pictures/alarmFill.png);</source>
        <translation>border-image: url(:/Pictures/alarmFill.png);</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1203"/>
        <source>Style Lines</source>
        <translation>Estilo linhas</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1216"/>
        <source>Style Filled</source>
        <translation>Estilo preenchido</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1245"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="176"/>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1251"/>
        <source>Data Options:</source>
        <translation>Opções de dados:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1257"/>
        <source>Add Specifications</source>
        <translation>Adicionar características</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1264"/>
        <source>Add Alarms</source>
        <translation>Adicionar alarmes</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1271"/>
        <source>Add Statistics</source>
        <translation>Adicionar estatísticas</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1278"/>
        <source>Add Data</source>
        <translation>Adicionar dados</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1310"/>
        <source>Colors Off</source>
        <translation>Sem cores</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1342"/>
        <source>Colored text</source>
        <translation>Texto colorido</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1374"/>
        <source>Colored background</source>
        <translation>Fundo colorido</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1391"/>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multiligação por data e hora</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1398"/>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multiligação desde o primeiro registo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1422"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1428"/>
        <source>PDF Color / Width</source>
        <translation>Cor / Espessura PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1742"/>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1767"/>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Escalas X &amp;&amp; Y do PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1777"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="510"/>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1783"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1920"/>
        <source>Manual Range</source>
        <translation>Escala manual</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1790"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1927"/>
        <source>Get Range from Graph</source>
        <translation>Obter escala do gráfico</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1797"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1934"/>
        <source>X Start</source>
        <translation>Início X</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1816"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1842"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1953"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1979"/>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1823"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1960"/>
        <source>X End</source>
        <translation>Fim X</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1849"/>
        <source>Y Max (°C)</source>
        <translation>Y máx. (°C)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1881"/>
        <source>Y Min (°C)</source>
        <translation>Y mín. (°C)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1914"/>
        <source>Humidity</source>
        <translation>Humidade</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1986"/>
        <source>Y Max (%R.H.)</source>
        <translation>Y máx. (%R.H.)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2018"/>
        <source>Y Min (%R.H.)</source>
        <translation>Y mín. (%R.H.)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2057"/>
        <source>PDF Options.</source>
        <translation>Opções PDF.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2063"/>
        <source>Add data into the PDF generated by this application</source>
        <translation>Adicionar dados ao PDF gerado por esta aplicação</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2070"/>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Adicionar MKT ao relatório de seleção múltipla</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2077"/>
        <source>Open PDF when created</source>
        <translation>Abrir o PDF após a criação</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2101"/>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2107"/>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2142"/>
        <source>Raw Data Mode</source>
        <translation>Modo dados brutos</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2149"/>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T int.=ajustada / T ext.=bruta</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2156"/>
        <source>Force LCD ON</source>
        <translation>Forçar LCD ligado</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2163"/>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Calibração tal como encontrado (guardar o ficheiro de calibração no caminho vMD)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2187"/>
        <source>User / Admin</source>
        <translation>Utilizador / Admin</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2193"/>
        <source>User / Admin settings path</source>
        <translation>Caminho das definições Utilizador / Admin</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2199"/>
        <source>Local machine</source>
        <translation>Computador local</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2206"/>
        <source>Remote path</source>
        <translation>Caminho remoto</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2213"/>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2247"/>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2253"/>
        <source>CalCert Server address</source>
        <translation>Endereço do servidor CalCert</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2269"/>
        <source>CalCert FTP user name</source>
        <translation>Utilizador FTP do CalCert</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2285"/>
        <source>CalCert FTP password</source>
        <translation>Palavra-passe FTP do CalCert</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2325"/>
        <source>Profiles Edit</source>
        <translation>Edição de perfis</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2347"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2379"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2393"/>
        <source>Template file:</source>
        <translation>Ficheiro de modelo:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2412"/>
        <source>Export All</source>
        <translation>Exportar tudo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2419"/>
        <source>Import All</source>
        <translation>Importar tudo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="70"/>
        <source>The file is larger than 1 MiB.</source>
        <translation>O ficheiro é maior do que 1 MiB.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="74"/>
        <source>The file holds no valid JSON: %1.</source>
        <translation>O ficheiro não contém JSON válido: %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="76"/>
        <source>The file holds no list of profiles.</source>
        <translation>O ficheiro não contém uma lista de perfis.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="79"/>
        <source>The file holds more than %1 profiles.</source>
        <translation>O ficheiro contém mais de %1 perfis.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="88"/>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Perfil %1: &quot;%2&quot; não é um texto.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="92"/>
        <source>Profile %1: the ID must be at most %2 printable characters.</source>
        <translation>Perfil %1: o ID deve ter no máximo %2 caracteres imprimíveis.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="106"/>
        <location filename="../../mainwindow/profileexchange.cpp" line="113"/>
        <source>The file cannot be read: %1</source>
        <translation>Não é possível ler o ficheiro: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="126"/>
        <source>The file cannot be written: %1</source>
        <translation>Não é possível escrever o ficheiro: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="56"/>
        <source>Daylight</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="63"/>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="67"/>
        <source>Daylight time</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="74"/>
        <source>Current Time at specified location: </source>
        <translation>Hora atual no local indicado: </translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="176"/>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="178"/>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="178"/>
        <source>Grey</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="178"/>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="182"/>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="182"/>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="184"/>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="184"/>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="511"/>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="733"/>
        <source>%1 Home Path</source>
        <translation>%1 Pasta principal</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="761"/>
        <source>Please, restart the application.</source>
        <translation>Reinicie a aplicação.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1049"/>
        <source>%1 Calibration Path</source>
        <translation>%1 Caminho de calibração</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1093"/>
        <source>%1 User / Admin Path</source>
        <translation>%1 Caminho Utilizador / Admin</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1103"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1124"/>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Esta pasta não pode conter a gestão de utilizadores: %1</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1257"/>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1296"/>
        <source>Save Profiles</source>
        <translation>Guardar perfis</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1296"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1308"/>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Ficheiros JSON (*.json);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1301"/>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>Os perfis não foram exportados para %1.
%2</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1308"/>
        <source>Open Profiles</source>
        <translation>Abrir perfis</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1315"/>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>Os perfis de %1 não foram importados; a lista não foi alterada.
%2</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <location filename="../../app/settings/cfile_export.cpp" line="84"/>
        <location filename="../../presentation/reporttable.cpp" line="115"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="67"/>
        <location filename="../../presentation/reporttable.cpp" line="80"/>
        <location filename="../../presentation/reporttable.cpp" line="97"/>
        <location filename="../../presentation/reporttable.cpp" line="100"/>
        <location filename="../../presentation/reporttable.cpp" line="102"/>
        <source>Internal T.°C</source>
        <translation>T. interna °C</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="80"/>
        <location filename="../../presentation/reporttable.cpp" line="99"/>
        <location filename="../../presentation/reporttable.cpp" line="102"/>
        <source>External T.°C</source>
        <translation>T. externa °C</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="82"/>
        <location filename="../../presentation/reporttable.cpp" line="97"/>
        <source>Internal R.H.%</source>
        <translation>H.R. interna %</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="84"/>
        <source>Internal Lux</source>
        <translation>Lux interna</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="99"/>
        <source>Ambient T.°C</source>
        <translation>T. ambiente °C</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="115"/>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="162"/>
        <source>Daylight</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="10"/>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="99"/>
        <source>Extra High Alarm:</source>
        <translation>Alarme muito alto:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="100"/>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme muito alto:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="101"/>
        <source>Extra High Total delay before alarm:</source>
        <translation>Atraso total antes do alarme muito alto:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="102"/>
        <source>Extra High Out of Specification:</source>
        <translation>Fora dos limites (muito alto):</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="103"/>
        <source>High Alarm:</source>
        <translation>Alarme alto:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="104"/>
        <source>High Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme alto:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="105"/>
        <source>High Total delay before alarm:</source>
        <translation>Atraso total antes do alarme alto:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="106"/>
        <source>High Out of Specification:</source>
        <translation>Fora dos limites (alto):</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="107"/>
        <source>Low Alarm:</source>
        <translation>Alarme baixo:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="108"/>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme baixo:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="109"/>
        <source>Low Total delay before alarm:</source>
        <translation>Atraso total antes do alarme baixo:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="110"/>
        <source>Low Out of Specification:</source>
        <translation>Fora dos limites (baixo):</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="111"/>
        <source>Extra Low Alarm:</source>
        <translation>Alarme muito baixo:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="112"/>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme muito baixo:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="113"/>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Atraso total antes do alarme muito baixo:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="114"/>
        <source>Extra Low Out of Specification:</source>
        <translation>Fora dos limites (muito baixo):</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="222"/>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima / abaixo dos alarmes)</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="141"/>
        <source>Parameter not set</source>
        <translation>Parâmetro não definido</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="158"/>
        <source>Multiple:</source>
        <translation>Múltiplo:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="160"/>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="160"/>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="188"/>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="191"/>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="207"/>
        <source>Hum. Unit:</source>
        <translation>Unidade hum.:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="208"/>
        <source>Hum. Range:</source>
        <translation>Gama hum.:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="210"/>
        <source>Lux Unit:</source>
        <translation>Unidade lux:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="211"/>
        <source>Light Range:</source>
        <translation>Gama luz:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="218"/>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="219"/>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="220"/>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="221"/>
        <source>Firmware Version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="222"/>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="223"/>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="224"/>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="225"/>
        <source>Temp. Unit:</source>
        <translation>Unidade temp.:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="226"/>
        <source>Temp. Range:</source>
        <translation>Gama temp.:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="227"/>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="228"/>
        <source>Total Records:</source>
        <translation>Total de registos:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="229"/>
        <source>Sampling Rate:</source>
        <translation>Intervalo de amostragem:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="230"/>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="231"/>
        <source>Start Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="232"/>
        <source>Stop Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="233"/>
        <source>Recording Duration:</source>
        <translation>Duração do registo:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="234"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="48"/>
        <source>Calibration Due:</source>
        <translation>Próxima calibração:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="268"/>
        <source>Specification &amp; Configuration</source>
        <translation>Características &amp; configuração</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttabledata.cpp" line="495"/>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="145"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="31"/>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="146"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="32"/>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="147"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="33"/>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="148"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="34"/>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética média:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="35"/>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="36"/>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="37"/>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="38"/>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="39"/>
        <source>Trip Duration:</source>
        <translation>Duração da viagem:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="40"/>
        <source>Time within Specifications:</source>
        <translation>Tempo dentro dos limites:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="41"/>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="42"/>
        <source>Stopped Time:</source>
        <translation>Parado em:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="43"/>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="44"/>
        <source>Downloaded at:</source>
        <translation>Descarregado em:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="45"/>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="46"/>
        <source>Sensor Serial:</source>
        <translation>N.º de série do sensor:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="47"/>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="49"/>
        <source>Odometer:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="107"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="113"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="107"/>
        <source>Start timer</source>
        <translation>Temporizador de início</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="107"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="112"/>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="114"/>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="115"/>
        <source>#Records reached</source>
        <translation>#Registos atingido</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="116"/>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="117"/>
        <source>Stop  timer</source>
        <translation>Temporizador de paragem</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="122"/>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="122"/>
        <source>In start delay</source>
        <translation>Em atraso de início</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="122"/>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="123"/>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="250"/>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="14"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="22"/>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="32"/>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="45"/>
        <source>Picture:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="58"/>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="78"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="65"/>
        <source>Template:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.cpp" line="44"/>
        <source>Template #%1</source>
        <translation>Modelo n.º %1</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.cpp" line="57"/>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.cpp" line="82"/>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="14"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="22"/>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nova palavra-passe da gestão de utilizadores.
Introduza a palavra-passe antiga e duas vezes a nova.</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="39"/>
        <source>User name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="68"/>
        <source>Old Password:</source>
        <translation>Palavra-passe antiga:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="94"/>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="120"/>
        <source>New Password:</source>
        <translation>Nova palavra-passe:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="14"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="25"/>
        <source>User Admin Login</source>
        <translation>Início de sessão da gestão de utilizadores</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="41"/>
        <source>User name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="57"/>
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="70"/>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="80"/>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="132"/>
        <source>The users file %1 cannot be read. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Não é possível ler o ficheiro de utilizadores %1. Os inícios de sessão serão recusados até ser possível lê-lo ou até ser restaurado a partir de uma cópia de segurança.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="137"/>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 foi alterado fora do programa: o seu código de autenticação não corresponde. Os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="140"/>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>Um computador cuja chave da gestão de utilizadores (&quot;[UserAdmin] key&quot; em %1) difere da que escreveu o ficheiro obtém o mesmo resultado.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="145"/>
        <source>The users file %1 carries no authentication code, although this computer has known it sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 não tem código de autenticação, embora este computador o tenha conhecido selado: foi substituído fora do programa. Os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="151"/>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>O ficheiro de utilizadores %1 está danificado. Os inícios de sessão serão recusados até ser restaurado a partir de uma cópia de segurança.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstorebackup.cpp" line="273"/>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>O registo de auditoria de %1 na cópia de segurança não é verificado. Nada foi restaurado.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstorebackup.cpp" line="291"/>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>A cópia de segurança não passa a verificação de integridade. Nada foi restaurado.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstorebackup.cpp" line="343"/>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>O ficheiro de utilizadores da cópia de segurança não é verificado. Nada foi restaurado.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="63"/>
        <source>No folder is chosen.</source>
        <translation>Nenhuma pasta escolhida.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="66"/>
        <source>The folder %1 cannot be found.</source>
        <translation>Não é possível encontrar a pasta %1.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="70"/>
        <source>The folder %1 cannot be written.</source>
        <translation>Não é possível escrever na pasta %1.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="76"/>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>Não é possível utilizar a pasta da gestão de utilizadores: %1 Os inícios de sessão serão recusados até ser possível.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="78"/>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>Para utilizar outra pasta, altere &quot;filePathUA&quot; no grupo [Settings] de %1, ou defina aí &quot;modeRemoteFilePathUA&quot; como 0 para utilizar a pasta própria deste computador.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="102"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="112"/>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>Não é possível guardar a chave da gestão de utilizadores em %1. Os inícios de sessão serão recusados até ser possível.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="119"/>
        <source>An administrator must restore it from a backup: copy &quot;ua.bin&quot; of a backup folder to %1.</source>
        <translation>Um administrador tem de o restaurar a partir de uma cópia de segurança: copie &quot;ua.bin&quot; de uma pasta de cópia de segurança para %1.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="123"/>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 está em falta. Os inícios de sessão são recusados.</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <location filename="../../calibration/calibrationexchange.cpp" line="88"/>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>O ponto %1 da tabela RTD está fora do intervalo (referência 0 a 655.35, valor do registador 0 a 65535).</translation>
    </message>
    <message>
        <location filename="../../calibration/calibrationexchange.cpp" line="134"/>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>As datas de calibração devem estar entre 2000 e 2255.</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="206"/>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="134"/>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="136"/>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="153"/>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="154"/>
        <source>Total Records:</source>
        <translation>Total de registos:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="172"/>
        <source>EH:</source>
        <translation>MA:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="172"/>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="173"/>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="173"/>
        <source>EL:</source>
        <translation>MB:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="181"/>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="182"/>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="183"/>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="184"/>
        <source>Trip Duration:</source>
        <translation>Duração da viagem:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="185"/>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="186"/>
        <source>Time within Spec:</source>
        <translation>Tempo dentro dos limites:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="187"/>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="188"/>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="189"/>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="190"/>
        <source>Stopped Time:</source>
        <translation>Parado em:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="191"/>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="192"/>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="194"/>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <location filename="../../loggers/documentlinks.cpp" line="109"/>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <location filename="../../loggers/documentlinks.cpp" line="114"/>
        <location filename="../../loggers/documentlinks.cpp" line="121"/>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <location filename="../../loggers/documentlinks.cpp" line="128"/>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
</context>
<context>
    <name>GraphScaling</name>
    <message>
        <location filename="../../loggers/graphscaling.cpp" line="115"/>
        <source>Max. #%1</source>
        <comment>the fullest histogram bar</comment>
        <translation>Máx. #%1</translation>
    </message>
</context>
<context>
    <name>LoggerState</name>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="31"/>
        <source>Stopped, Ready to Restart</source>
        <translation>Parado, pronto a reiniciar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="32"/>
        <source>in Delay</source>
        <translation>em atraso</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="33"/>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="34"/>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="35"/>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="39"/>
        <source> (file)</source>
        <translation> (ficheiro)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="71"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="72"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="73"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="14"/>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="36"/>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="53"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2004"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4786"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7427"/>
        <location filename="../../loggers/configconversions.cpp" line="212"/>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="583"/>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="59"/>
        <source>General Settings</source>
        <translation>Definições gerais</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="79"/>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="128"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8184"/>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="169"/>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="192"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5194"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="209"/>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="222"/>
        <source>Update Calibration Dates</source>
        <translation>Atualizar datas de calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="232"/>
        <source>Current Trip</source>
        <translation>Viagem atual</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="255"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6009"/>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="269"/>
        <source>Max. Trip (65535)</source>
        <translation>Viagem máx. (65535)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="286"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4697"/>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="309"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8363"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="318"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6295"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6771"/>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="325"/>
        <source>Offset Temp.</source>
        <translation>Offset temp.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="336"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="391"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5016"/>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="361"/>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="373"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6327"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6809"/>
        <source>Calibration Due:</source>
        <translation>Próxima calibração:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="380"/>
        <source>Offset Hum.</source>
        <translation>Offset hum.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="416"/>
        <source># Reset</source>
        <translation># Reinícios</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="435"/>
        <source>Configuration / Alarms</source>
        <translation>Configuração / Alarmes</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="469"/>
        <location filename="../../loggers/widgets/cp1lcd_ui.cpp" line="55"/>
        <location filename="../../loggers/widgets/cp1lcdri_ui.cpp" line="118"/>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="96"/>
        <location filename="../../loggers/widgets/ctuvo_ui.cpp" line="53"/>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="477"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="820"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1127"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="484"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="827"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1134"/>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="491"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="834"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1141"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="507"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="850"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1157"/>
        <source>Extra high</source>
        <translation>Muito alto</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="564"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="574"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="638"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="648"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="712"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="722"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="792"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="802"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="898"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="908"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="963"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="973"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1028"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1038"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1099"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1109"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1205"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1215"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1270"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1280"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1335"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1345"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1406"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1416"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1471"/>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="590"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="924"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1231"/>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="664"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="989"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1296"/>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="738"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1054"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1361"/>
        <source>Extra low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="812"/>
        <source>Int. Hum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1119"/>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="228"/>
        <location filename="../../loggers/widgets/cp1lcdri_ui.cpp" line="116"/>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="94"/>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="96"/>
        <location filename="../../loggers/widgets/ctuvo_ui.cpp" line="54"/>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1461"/>
        <source>Sampling rate</source>
        <translation>Int. amostragem</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1517"/>
        <source>Auto Start Time</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1554"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1610"/>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1629"/>
        <source>Auto Stop Time</source>
        <translation>Paragem automática</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1651"/>
        <source>Manual Start with delay</source>
        <translation>Início manual com atraso</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1679"/>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1717"/>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1733"/>
        <source>Recording Duration</source>
        <translation>Duração do registo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1758"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1825"/>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1780"/>
        <source>Auto Start with Temp.</source>
        <translation>Início auto. por temp.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1832"/>
        <source>Loop</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1848"/>
        <source>with delay</source>
        <translation>com atraso</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1876"/>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1883"/>
        <source>Stop Button Enable</source>
        <translation>Botão de paragem ativo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1890"/>
        <source>Turn OFF</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1897"/>
        <source>Manual Restart Enable</source>
        <translation>Reinício manual ativo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1906"/>
        <source>LED on demand</source>
        <translation>LED a pedido</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1913"/>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1920"/>
        <source>LCD always on</source>
        <translation>LCD sempre ligado</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1929"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5784"/>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1936"/>
        <source>WYN Enable</source>
        <translation>WYN ativo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1968"/>
        <source>Manual Reset Alarms</source>
        <translation>Rearme manual de alarmes</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2028"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2277"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7960"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2116"/>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2124"/>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="266"/>
        <source>Add / Edit Text</source>
        <translation>Adicionar / editar texto</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2134"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2153"/>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2213"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9112"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9115"/>
        <source>Reassessment</source>
        <translation>Reavaliação</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2238"/>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2257"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2296"/>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2316"/>
        <source>Apply to all</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2323"/>
        <source>Save and Update Data</source>
        <translation>Guardar e atualizar dados</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2330"/>
        <location filename="../../mainwindow/widgets/loggertree.cpp" line="179"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2341"/>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2367"/>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2417"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2789"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2805"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2821"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2837"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2853"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2869"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3185"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3201"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3217"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3233"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3249"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3265"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3581"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3597"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3613"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3629"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3645"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3661"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3977"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="3993"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4009"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4025"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4041"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4057"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4373"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4389"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4405"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4421"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4437"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4453"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5138"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5171"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5307"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5396"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5485"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5574"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5975"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6002"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6038"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6587"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6655"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6697"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6739"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7669"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7734"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7770"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2456"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2495"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2534"/>
        <source>Enter</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2557"/>
        <source>No Prompt</source>
        <translation>Sem pedido</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2564"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7594"/>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4559"/>
        <source>User / Admin</source>
        <translation>Utilizador / Admin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4580"/>
        <source>Users</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4612"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8326"/>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4625"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4655"/>
        <source>Username:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4669"/>
        <source>First name:</source>
        <translation>Nome próprio:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4683"/>
        <source>Last name:</source>
        <translation>Apelido:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4710"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4730"/>
        <location filename="../../useradmin/useradminrules.cpp" line="38"/>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>A palavra-passe deve ter pelo menos 6 caracteres, incluindo no mínimo 1 algarismo e 1 letra maiúscula.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4717"/>
        <source>Re-enter passworrd:</source>
        <translation>Repetir palavra-passe:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4737"/>
        <source>Employee ID:(1-99)</source>
        <translation>ID funcionário:(1-99)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4744"/>
        <source>Account expires:</source>
        <translation>A conta expira:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4751"/>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4758"/>
        <source>Access level:</source>
        <translation>Nível de acesso:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4765"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4873"/>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4772"/>
        <source>Viewer</source>
        <translation>Observador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4779"/>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4793"/>
        <source>Active ?</source>
        <translation>Ativo?</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4803"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4813"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4823"/>
        <source>Pass. expires (days):</source>
        <translation>Validade palavra-passe (dias):</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4853"/>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Depois de a palavra-passe expirar, a conta pode ser desbloqueada por:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4863"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7604"/>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4891"/>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4912"/>
        <source>Add message in audit trail</source>
        <translation>Adicionar mensagem ao registo de auditoria</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4922"/>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4940"/>
        <source>Time out before logout (min)</source>
        <translation>Tempo até terminar sessão (min)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4977"/>
        <source>Audit Trail</source>
        <translation>Registo de auditoria</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5009"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8273"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5046"/>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5073"/>
        <source>Batch Production</source>
        <translation>Produção por lotes</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5094"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6498"/>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5128"/>
        <source>Production Path</source>
        <translation>Caminho de produção</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5158"/>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5217"/>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5224"/>
        <source>Barcode Reader Enable</source>
        <translation>Leitor de código de barras ativo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5237"/>
        <source>Stop Logger</source>
        <translation>Parar registador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5244"/>
        <source>Save PMD</source>
        <translation>Guardar PMD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5251"/>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5258"/>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5265"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8260"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8942"/>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5272"/>
        <source>Save Logger&apos;s PDF</source>
        <translation>Guardar PDF do registador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5279"/>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5286"/>
        <source>Check Firm. Version</source>
        <translation>Verificar versão firmware</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5317"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5406"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5495"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5584"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6642"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5350"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5439"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5528"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5826"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6196"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7178"/>
        <source>Get</source>
        <translation>Ler</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5375"/>
        <source>Nb. Rec. Min</source>
        <translation>N.º reg. mín.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5464"/>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5553"/>
        <source>Check # Reset</source>
        <translation>Verificar # reinícios</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5603"/>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Ler sensor (mín/máx, T/H)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5688"/>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verificar data e hora &lt;60s</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5721"/>
        <source>Turn Off the Logger</source>
        <translation>Desligar o registador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5742"/>
        <source>Clean Calibration</source>
        <translation>Apagar calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5763"/>
        <source>Get Calibration from Server</source>
        <translation>Obter calibração do servidor</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5805"/>
        <source>Inc. Desc #</source>
        <translation>Incr. desc. #</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5851"/>
        <source>Cal. Position</source>
        <translation>Posição cal.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5875"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7058"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7240"/>
        <source>Col:</source>
        <translation>Col:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5897"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7080"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7259"/>
        <source>Row:</source>
        <translation>Linha:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5919"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7102"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7278"/>
        <source>Lvl:</source>
        <translation>Nív.:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5931"/>
        <source>Double Check</source>
        <translation>Dupla verificação</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5938"/>
        <source>Check History</source>
        <translation>Verificar histórico</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5945"/>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5965"/>
        <source>Configure the Logger</source>
        <translation>Configurar o registador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5988"/>
        <source>Upgrade Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6067"/>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6110"/>
        <source>Active Adj.</source>
        <translation>Ajuste ativo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6143"/>
        <source>Calibration Points (°C)</source>
        <translation>Pontos de calibração (°C)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6169"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8799"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6176"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8812"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6183"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6212"/>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6225"/>
        <source>Clr</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6238"/>
        <source>Get, Set &amp; Configure</source>
        <translation>Ler, definir &amp; configurar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6273"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6308"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6340"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6784"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6822"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7890"/>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6359"/>
        <source># Points:</source>
        <translation># Pontos:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6376"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7512"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7564"/>
        <source>Calc.</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6383"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7022"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6393"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7190"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7351"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6400"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7197"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7377"/>
        <source>Humidity</source>
        <translation>Humidade</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6434"/>
        <source>Calibration Information</source>
        <translation>Informações de calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6469"/>
        <source>PDF Report</source>
        <translation>Relatório PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6495"/>
        <source>Start the Calibration process</source>
        <translation>Iniciar o processo de calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6505"/>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizar curvas de referência e do registador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6508"/>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6515"/>
        <source>First Calibration</source>
        <translation>Primeira calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6518"/>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6525"/>
        <source>As Found</source>
        <translation>Tal como encontrado</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6528"/>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6535"/>
        <source>As Left</source>
        <translation>Tal como deixado</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6538"/>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6564"/>
        <source>vMD Path:</source>
        <translation>Caminho vMD:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6606"/>
        <source>T.Ref.File:</source>
        <translation>Fich. ref. T:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6629"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6674"/>
        <source>H.Ref.File:</source>
        <translation>Fich. ref. H:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6716"/>
        <source>Pdf Path:</source>
        <translation>Caminho PDF:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6847"/>
        <source>Stability +/-(°C):</source>
        <translation>Estabilidade +/-(°C):</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6892"/>
        <source>#Points:</source>
        <translation>#Pontos:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6937"/>
        <source>Accuracy +/-(°C)</source>
        <translation>Exatidão +/-(°C)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6964"/>
        <source>Hum. Tmin/tMax</source>
        <translation>Hum. Tmín/tMáx</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6998"/>
        <source>Def.</source>
        <translation>Pred.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7005"/>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7015"/>
        <source>Adj</source>
        <translation>Ajus</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7032"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7128"/>
        <source>Chamber</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7149"/>
        <source>Chamber Lookup Table</source>
        <translation>Tabela de consulta da câmara</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7291"/>
        <source>Reference Location</source>
        <translation>Localização de referência</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7304"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7325"/>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7445"/>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7471"/>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7525"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7577"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7532"/>
        <source>Cur.</source>
        <translation>Atual</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7591"/>
        <source>Set the logger in Admin mode.</source>
        <translation>Colocar o registador no modo Admin.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7601"/>
        <source>Set the logger in User mode.</source>
        <translation>Colocar o registador no modo Utilizador.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7613"/>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Volte a ligar o registador para atualizar os dados.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7616"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8768"/>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7643"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7779"/>
        <source>Merge</source>
        <translation>Fundir</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7698"/>
        <source>Hum. Path:</source>
        <translation>Caminho hum.:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7717"/>
        <source>Temp. Path:</source>
        <translation>Caminho temp.:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7753"/>
        <source>Final Path:</source>
        <translation>Caminho final:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7804"/>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7858"/>
        <source>Statement from PMD</source>
        <translation>Declaração a partir de PMD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7877"/>
        <source>Statement for Lot</source>
        <translation>Declaração para lote</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7903"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7922"/>
        <source>Statement Batch</source>
        <translation>Declaração por lotes</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7941"/>
        <source>Create PDF</source>
        <translation>Criar PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7973"/>
        <source>Serial:</source>
        <translation>N.º de série:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8002"/>
        <source>Read CMD.TXT</source>
        <translation>Ler CMD.TXT</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8021"/>
        <source>SyncTime</source>
        <translation>Sincr. hora</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8044"/>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8089"/>
        <source>Get from Config.</source>
        <translation>Obter da config.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8108"/>
        <source>Check CSV</source>
        <translation>Verificar CSV</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8127"/>
        <source>Create Statement</source>
        <translation>Criar declaração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8146"/>
        <source>Heat Report</source>
        <translation>Relatório térmico</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8165"/>
        <source>Save All Files</source>
        <translation>Guardar todos os ficheiros</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8203"/>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8222"/>
        <source>Refresh PMD</source>
        <translation>Atualizar PMD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8241"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8292"/>
        <source>Check Upgrade</source>
        <translation>Verificar atualização</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8299"/>
        <source>Sync RTC</source>
        <translation>Sincr. RTC</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8322"/>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8369"/>
        <source>Logger</source>
        <translation>Registador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8394"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8473"/>
        <source>Data Loggers / Files</source>
        <translation>Registadores / Ficheiros</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8492"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8497"/>
        <source>Serial</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8511"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9191"/>
        <source>Recover Mode</source>
        <translation>Modo de recuperação</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8517"/>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8571"/>
        <source>Reassess</source>
        <translation>Reavaliar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8593"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8612"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8627"/>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8704"/>
        <location filename="../../mainwindow/widgets/loggertree.cpp" line="176"/>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8720"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8730"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8746"/>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8802"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8815"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8825"/>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8830"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8835"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8840"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8856"/>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8866"/>
        <source>debug</source>
        <translation>depuração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8871"/>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8874"/>
        <source>Create new p1Lcd file</source>
        <translation>Criar novo ficheiro p1Lcd</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8879"/>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8882"/>
        <source>Create new p2 file</source>
        <translation>Criar novo ficheiro p2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8890"/>
        <source>Load Template</source>
        <translation>Carregar modelo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8900"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8903"/>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8906"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8986"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8916"/>
        <source>Save Text</source>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8919"/>
        <source>Save Text File</source>
        <translation>Guardar ficheiro de texto</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8929"/>
        <source>Save Excel</source>
        <translation>Guardar Excel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8932"/>
        <source>Save Excel File</source>
        <translation>Guardar ficheiro Excel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8945"/>
        <source>Save PDF File</source>
        <translation>Guardar ficheiro PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8950"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8955"/>
        <source>Rilo</source>
        <translation>Rilo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8960"/>
        <source>Close this file</source>
        <translation>Fechar este ficheiro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8965"/>
        <source>Close All Files</source>
        <translation>Fechar todos os ficheiros</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8970"/>
        <source>User guide</source>
        <translation>Guia do utilizador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8980"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8983"/>
        <source>Program Logger</source>
        <translation>Programar registador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8991"/>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8996"/>
        <source>Get Calibration Dates</source>
        <translation>Obter datas de calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9001"/>
        <source>p1LcdRi</source>
        <translation>p1LcdRi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9006"/>
        <source>p1Ri</source>
        <translation>p1Ri</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9011"/>
        <source>p1LcdRiH</source>
        <translation>p1LcdRiH</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9016"/>
        <source>p1RiH</source>
        <translation>p1RiH</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9021"/>
        <source>p1</source>
        <translation>p1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9024"/>
        <source>Create new p1 file</source>
        <translation>Criar novo ficheiro p1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9029"/>
        <source>Set all Calibration Adjust</source>
        <translation>Ativar ajuste de calibração em todos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9034"/>
        <source>Reset all Calibration Adjust</source>
        <translation>Desativar ajuste de calibração em todos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9039"/>
        <source>Set all First Calibration</source>
        <translation>Ativar «Primeira calibração» em todos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9044"/>
        <source>Reset all First Calibration</source>
        <translation>Desativar «Primeira calibração» em todos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9049"/>
        <source>p1LcdRiE</source>
        <translation>p1LcdRiE</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9054"/>
        <source>p1LcdRiEL</source>
        <translation>p1LcdRiEL</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9059"/>
        <source>VintorSu</source>
        <translation>VintorSu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9064"/>
        <source>VintorRi</source>
        <translation>VintorRi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9069"/>
        <source>Rilo11</source>
        <translation>Rilo11</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9074"/>
        <source>Rilo36</source>
        <translation>Rilo36</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9079"/>
        <source>Get Calibration from Cloud</source>
        <translation>Obter calibração da nuvem</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9084"/>
        <source>Open Calibration File</source>
        <translation>Abrir ficheiro de calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9089"/>
        <source>Production Tab</source>
        <translation>Separador Produção</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9094"/>
        <source>Export Batch Excel</source>
        <translation>Exportar lote para Excel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9099"/>
        <source>Export Batch Text</source>
        <translation>Exportar lote para texto</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9104"/>
        <source>Export Batch PDF</source>
        <translation>Exportar lote para PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9120"/>
        <source>VintorRiTH</source>
        <translation>VintorRiTH</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9125"/>
        <source>VintorR</source>
        <translation>VintorR</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9130"/>
        <source>VintorRTH</source>
        <translation>VintorRTH</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9135"/>
        <source>User / Admin Backup</source>
        <translation>Cópia de segurança Utilizador / Admin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9140"/>
        <source>User / Admin Restore</source>
        <translation>Restaurar Utilizador / Admin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9150"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9153"/>
        <source>Logout</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9158"/>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9163"/>
        <source>Set all As Found</source>
        <translation>Ativar «Tal como encontrado» em todos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9168"/>
        <source>Reset all As Found</source>
        <translation>Desativar «Tal como encontrado» em todos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9173"/>
        <source>Set all As Left</source>
        <translation>Ativar «Tal como deixado» em todos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9178"/>
        <source>Reset all As Left</source>
        <translation>Desativar «Tal como deixado» em todos</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9183"/>
        <source>VintorRE</source>
        <translation>VintorRE</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9196"/>
        <source>p1RiV5</source>
        <translation>p1RiV5</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9201"/>
        <source>p1RiHV5</source>
        <translation>p1RiHV5</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9206"/>
        <source>p1LcdRiC RTD</source>
        <translation>p1LcdRiC RTD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9211"/>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <location filename="../../useradmin/useradminrules.cpp" line="47"/>
        <source>The new password must differ from the previous passwords.</source>
        <translation>A nova palavra-passe deve ser diferente das palavras-passe anteriores.</translation>
    </message>
    <message>
        <location filename="../../useradmin/useradminrules.cpp" line="163"/>
        <source>Change time out: %1 min</source>
        <translation>Tempo até terminar sessão alterado: %1 min</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="134"/>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="172"/>
        <source>max.</source>
        <translation>máx.</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="177"/>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="567"/>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="214"/>
        <source>No more trip available.</source>
        <translation>Não há mais viagens disponíveis.</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="218"/>
        <source>Low Batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="94"/>
        <source>Ambient Temp.</source>
        <translation>Temp. amb.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="93"/>
        <source>Clear Calibration from the logger: </source>
        <translation>Apagar a calibração do registador: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="111"/>
        <source>Data Logger</source>
        <translation>Registador de dados</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="112"/>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="124"/>
        <source>Get Calibration file from the server: </source>
        <translation>Obter o ficheiro de calibração do servidor: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="152"/>
        <source>The calibration file could not be stored for reading.</source>
        <translation>Não foi possível guardar o ficheiro de calibração para leitura.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="195"/>
        <source>Calibration not set: </source>
        <translation>Calibração não aplicada: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="198"/>
        <source>Set Calibration to the logger: </source>
        <translation>Aplicar a calibração ao registador: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="213"/>
        <source>Get Calibration Dates: </source>
        <translation>Obter datas de calibração: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="254"/>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="307"/>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Abrir ficheiros de calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="265"/>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Os novos coeficientes de calibração serão transferidos para o registador na próxima configuração.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="325"/>
        <source>Calibration saved: </source>
        <translation>Calibração guardada: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="327"/>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Não foi possível escrever o ficheiro de calibração em &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="476"/>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Caminho de calibração do registador</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="481"/>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Caminho PDF do relatório de calibração</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="486"/>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="492"/>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Abrir ficheiro de calibração de referência</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="513"/>
        <source>CalReport Auto: Stoped !</source>
        <translation>CalReport auto: parado!</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="526"/>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="496"/>
        <source>The command could not be written to the logger: </source>
        <translation>Não foi possível escrever o comando no registador: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="37"/>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>O registador vai ser configurado.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="44"/>
        <source>You are not allowed to configure loggers.</source>
        <translation>Não tem permissão para configurar registadores.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="45"/>
        <source>You are not allowed to open or close data files.</source>
        <translation>Não tem permissão para abrir ou fechar ficheiros de dados.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="48"/>
        <source>You are not allowed to change the preferences.</source>
        <translation>Não tem permissão para alterar as preferências.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="49"/>
        <source>Only an administrator may do this.</source>
        <translation>Só um administrador pode fazer isto.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="147"/>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Introduza primeiro a palavra-passe do registador.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="162"/>
        <source>This record is not a connected logger: nothing is written. </source>
        <translation>Este registo não é um registador ligado: nada é escrito. </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="169"/>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Nada é escrito no registador %1: %2.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="178"/>
        <source>Configuration Failed, Logger: </source>
        <translation>Falha na configuração, registador: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="226"/>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>O separador de configuração mostra outro registador: nada foi escrito.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="235"/>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Não foi possível criar o modelo PDF do registador: nada foi escrito no registador.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="249"/>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Não foi possível preparar o modelo PDF do registador: nada foi escrito no registador.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="294"/>
        <source>The autostart timer is past.</source>
        <translation>A hora de início automático já passou.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="301"/>
        <source>The autostop timer is past.</source>
        <translation>A hora de paragem automática já passou.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="315"/>
        <source>Configure Logger: </source>
        <translation>Configurar registador: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="436"/>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Configuração guardada, nada foi escrito em nenhum registador: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="446"/>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, desligue o registador: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="468"/>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Atenção: escolheu opções de início que podem ocorrer depois de atingida a hora de paragem automática, que termina o registo.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="462"/>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="499"/>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="250"/>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>O modelo selecionado não corresponde ao dispositivo atual: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="508"/>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="266"/>
        <source>The template could not be read: </source>
        <translation>Não foi possível ler o modelo: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/deferredactions.cpp" line="101"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="51"/>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta pasta principal não existe: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/firmwareaction.cpp" line="18"/>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>O firmware só pode ser atualizado num registador ligado.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="258"/>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar ao ecrã</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="259"/>
        <source>Reset Zoom</source>
        <translation>Repor zoom</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="260"/>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="261"/>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="262"/>
        <source>Show Legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="263"/>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="264"/>
        <source>Capture Graph</source>
        <translation>Capturar gráfico</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="268"/>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Definir o intervalo do gráfico para o PDF de temperatura</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="270"/>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Definir o intervalo do gráfico para o PDF de humidade</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="273"/>
        <source>Set Report Start</source>
        <translation>Definir início do relatório</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="274"/>
        <source>Set Report Stop</source>
        <translation>Definir fim do relatório</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="365"/>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar gráfico para a área de transferência.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="70"/>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="90"/>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="117"/>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="200"/>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="515"/>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="161"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="50"/>
        <source>Not saved: </source>
        <translation>Não guardado: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="132"/>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Nada foi copiado: %1 não foi criado (Criar PDF).</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="143"/>
        <source>Nothing was copied: </source>
        <translation>Nada foi copiado: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.cpp" line="287"/>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="53"/>
        <source>You are not allowed to open data files.</source>
        <translation>Não tem permissão para abrir ficheiros de dados.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="65"/>
        <source>This file could not be opened:</source>
        <translation>Não foi possível abrir este ficheiro:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="66"/>
        <source>These files could not be opened:</source>
        <translation>Não foi possível abrir estes ficheiros:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="85"/>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>Não é um ficheiro de dados: o nome não termina em .pmd.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="90"/>
        <source>It cannot be read: %1.</source>
        <translation>Não pode ser lido: %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="102"/>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>Não é o ficheiro de dados de um modelo de registador que este programa lê.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="106"/>
        <source>Its contents are damaged or incomplete.</source>
        <translation>O conteúdo está danificado ou incompleto.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="185"/>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="311"/>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="237"/>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="91"/>
        <source>You are not allowed to change the production settings.</source>
        <translation>Não tem permissão para alterar as definições de produção.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="280"/>
        <source>%1 Home Path</source>
        <translation>%1 Pasta principal</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="295"/>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="47"/>
        <source>You are not allowed to save or export data files.</source>
        <translation>Não tem permissão para guardar ou exportar ficheiros de dados.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="67"/>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="143"/>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="205"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="39"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="230"/>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="145"/>
        <source>%1 File Save As...</source>
        <translation>%1 Guardar ficheiro como...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="147"/>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Ficheiros de texto (*.txt);;Ficheiros Excel (*.csv);;Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="155"/>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>O registo foi entretanto fechado; nada foi escrito.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="167"/>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Nada foi escrito: o nome tem de terminar em .pmd, .txt, .csv ou .pdf.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="33"/>
        <source>The folder does not exist: %1</source>
        <translation>A pasta não existe: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="35"/>
        <source>The file is read-only: %1</source>
        <translation>O ficheiro é só de leitura: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="37"/>
        <source>The folder cannot be written: %1</source>
        <translation>Não é possível escrever na pasta: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="38"/>
        <source>The PDF file could not be written: %1</source>
        <translation>Não foi possível escrever o ficheiro PDF: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="48"/>
        <source>The record is no longer open.</source>
        <translation>O registo já não está aberto.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="50"/>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Não existe relatório PDF para este tipo de registador.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="52"/>
        <source>The record holds no data for a report.</source>
        <translation>O registo não contém dados para um relatório.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="108"/>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="124"/>
        <source>No file name inside the folder could be formed.</source>
        <translation>Não foi possível formar nenhum nome de ficheiro dentro da pasta.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="156"/>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Registadores selecionados de outro modelo, excluídos do relatório: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="184"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="224"/>
        <source>%1: no data file to write beside</source>
        <translation>%1: não há nenhum ficheiro de dados junto ao qual escrever</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="210"/>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Cancelado após %1 de %2 relatórios; os restantes não foram escritos.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="215"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="239"/>
        <source>These files could not be written:</source>
        <translation>Não foi possível escrever estes ficheiros:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="51"/>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="72"/>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>Demasiadas tentativas de início de sessão falhadas. Aguarde %1 s antes da próxima tentativa.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="94"/>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utilizador: %3 (#%4)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="137"/>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Não foi possível escrever o ficheiro de utilizadores %1. A nova palavra-passe só é válida até o programa terminar.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="163"/>
        <source>The audit trail could not be written, so the change was not made.</source>
        <translation>Não foi possível escrever o registo de auditoria, pelo que a alteração não foi feita.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="170"/>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Atenção!

Palavra-passe incorreta, tente novamente...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="200"/>
        <source>The users file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro de utilizadores %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="229"/>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Registo de auditoria de %1: intacto, entradas: %2.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="231"/>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Registo de auditoria de %1: QUEBRADO a partir da entrada %2. Foi alterado fora do programa; restaure-o a partir de uma cópia de segurança.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="234"/>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Registo de auditoria de %1: ficheiro antigo sem proteção contra adulteração.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="238"/>
        <source>Audit trail of %1: no entries.</source>
        <translation>Registo de auditoria de %1: sem entradas.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="324"/>
        <source>This user name is taken: </source>
        <translation>Este nome de utilizador já existe: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="495"/>
        <source>This employee number is taken: %1</source>
        <translation>Este número de funcionário já existe: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="588"/>
        <source>%1 Restore Path</source>
        <translation>%1 Caminho de restauro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="588"/>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Caminho de destino da cópia de segurança</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="594"/>
        <source>Backup done.
</source>
        <translation>Cópia de segurança concluída.
</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="594"/>
        <source>
Success</source>
        <translation>
Operação bem-sucedida</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="596"/>
        <source>Backup Failed.
Error</source>
        <translation>Falha na cópia de segurança.
Erro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="601"/>
        <source>Restore Failed.
Error</source>
        <translation>Falha no restauro.
Erro</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="605"/>
        <source>Restore done.
</source>
        <translation>Restauro concluído.
</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="605"/>
        <source>
Success
Restart the Application...</source>
        <translation>
Operação bem-sucedida
Reinicie a aplicação...</translation>
    </message>
    <message>
        <location filename="../../loggers/models/configheader.h" line="42"/>
        <source>New file...</source>
        <translation>Novo ficheiro...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="55"/>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="67"/>
        <source>No server is configured.</source>
        <translation>Nenhum servidor está configurado.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/reassessment.cpp" line="280"/>
        <source>Reassessment: %1/%2</source>
        <translation>Reavaliação: %1/%2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="56"/>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Registadores, ficheiros de dados, gráficos, relatórios e configuração funcionam todos sem ele. A página do fabricante, a verificação de atualizações, a troca de calibração e a descarga de firmware precisam do seu endereço.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="59"/>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>O endereço define-se neste ficheiro, em [Server]; o programa lê-o ao iniciar:</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="299"/>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>A bateria do registador está demasiado fraca para o configurar.</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="301"/>
        <source>The logger has no trip left to record.</source>
        <translation>O registador não tem mais viagens para registar.</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="303"/>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Escolha primeiro como o registador inicia: &quot;%1&quot;, &quot;%2&quot; ou &quot;%3&quot;.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="55"/>
        <source>Click a template button first.</source>
        <translation>Clique primeiro num botão de modelo.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="57"/>
        <source>This template button is enabled already.</source>
        <translation>Este botão de modelo já está ativado.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="59"/>
        <source>This template button is disabled already.</source>
        <translation>Este botão de modelo já está desativado.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="110"/>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Selecione um registo: a sua janela de reavaliação é então aplicada a todos os registos abertos.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="376"/>
        <source>Enter the calibration ID first.</source>
        <translation>Introduza primeiro o ID de calibração.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="381"/>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Escolha primeiro uma pasta existente para os relatórios PDF.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/longwork.cpp" line="15"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/longwork.cpp" line="38"/>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>Ainda está a ser escrito um relatório: aguarde ou cancele-o.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <location filename="../../mainwindow/templaterules.cpp" line="53"/>
        <source>Ready: Connect a %1...</source>
        <translation>Pronto: ligue um %1...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/templaterules.cpp" line="58"/>
        <source>Ready: Connect a logger...</source>
        <translation>Pronto: ligue um registador...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/templaterules.cpp" line="64"/>
        <source>Select a Template</source>
        <translation>Selecione um modelo</translation>
    </message>
</context>
<context>
    <name>ValueFormat</name>
    <message>
        <location filename="../../presentation/valueformat.cpp" line="81"/>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../../presentation/valueformat.cpp" line="87"/>
        <source>%1 to %2</source>
        <comment>a range of values</comment>
        <translation>%1 a %2</translation>
    </message>
</context>
</TS>
