<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CAbout</name>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="60"/>
        <source>Company Name</source>
        <translation>Firmanavn</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="82"/>
        <source>App Name</source>
        <translation>Programnavn</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 12.3.2026: Linux-udgave + LCD-menuens standardværdier bevarer de valgte punkter + rettelse af kontrol af adgangskodens længde&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 18.2.2026: Understøttelse af firmware 4.24 + understøttelse af firmware 5.21 + rettelse af fugtighedsaksen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 26.1.2026: Valideringsrapport med flervalg&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 4.1.2026: Understøttelse af firmware 4.06 + understøttelse af firmware 1.07 + indstilling af MKT-aktiveringsenergi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 13.12.2025: Understøttelse af firmware 3.07 + rettelse af sommertid i starttidspunktet&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 20.11.2025: Rettelse af urkontrol + sikkerhedskopi og gendannelse af brugerdata + F0-letalitet i rapporten&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 29.10.2025: Skabelonknapper med billeder + brugeradministration med revisionsspor + automatisk logout&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 7.10.2025: Konfigurationsskabeloner&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 15.9.2025: Valg af PDF-områder for p1LcdRi-loggere + konfigurationsprofiler&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 23.8.2025: Rettelse af startforsinkelse over en dag&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 1.8.2025: Beskrivelse i PDF&apos;en + LCD-menuindstillinger for p1Lcd-loggere + rettelse af urkontrol&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 10.7.2025: Understøttelse af firmware 5.17 + rettelse af sommertid i starttidspunktet + forsinkelse for LCD-startknap&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 17.6.2025: Rettelse for loggere, der fjernes under udlæsning + understøttelse af firmware 3.29 + adgangskode til loggeren&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 26.5.2025: Tid inden for grænser&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 4.5.2025: Alarmvarigheder i statistikken&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 11.4.2025: Understøttelse af firmware 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 20.3.2025: PDF-rapport med dataliste&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 26.2.2025: Rettelse for loggere, der fjernes under udlæsning + startside + TXT-eksport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 4.2.2025: Understøttelse af firmware 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 12.1.2025: Rettelse for loggere, der fjernes under udlæsning + søgning efter opdateringer + rettelse af placering af grafens signaturforklaring&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 21.12.2024: Rettelse af tomme registreringer + automatisk gemning efter udlæsning&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 29.11.2024: Rettelse af tomme registreringer&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 6.11.2024: Understøttelse af firmware 1.19 + valg af tidszone + understøttelse af firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 15.10.2024: Portugisisk oversættelse + understøttelse af firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 23.9.2024: Understøttelse af firmware 1.13 + nederlandsk oversættelse&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 31.8.2024: Rettelse af decimaltegn i eksporter + understøttelse af firmware 2.08 + rettelse af urkontrol&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 9.8.2024: Polsk oversættelse + dansk oversættelse + rettelse af lange beskrivelser i PDF&apos;en&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 18.7.2024: Understøttelse af firmware 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 25.6.2024: Kinesiske og japanske PDF-etiketter + rettelse af visning af alarmforsinkelse&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 3.6.2024: Understøttelse af firmware 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 12.5.2024: NanoK-loggere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 20.4.2024: Understøttelse af firmware 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 28.3.2024: Rettelse af maksimal varighed + Vintor-loggere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 6.3.2024: Understøttelse af firmware 4.24 + rettelse af sideskift i rapporttabellen + understøttelse af firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 13.2.2024: Rettelse af fugtighedsaksen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 21.1.2024: Wd1-serien + understøttelse af firmware 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 30.12.2023: Rilo-loggere + p2-loggere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 8.12.2023: Rettelse af statistik for en enkelt måling&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 15.11.2023: Understøttelse af firmware 3.13 + understøttelse af firmware 4.28 + Tuvo-boksloggere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 24.10.2023: Lyskanal + understøttelse af firmware 1.29 + kryogent område&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 2.10.2023: Rettelse af kalibreringens forfaldsdato + understøttelse af firmware 4.18 + understøttelse af firmware 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 10.9.2023: Tabel for RTD-følere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 18.8.2023: Varianter med ekstern føler + rettelse af sideskift i rapporttabellen + rettelse af besked om gemt fil&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 27.7.2023: Indstilling for LCD altid tændt + understøttelse af firmware 6.02 + understøttelse af firmware 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 5.7.2023: Rettelse af placering af grafens signaturforklaring + rettelse af lange beskrivelser i PDF&apos;en + indstilling for alarmbip&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 12.6.2023: Indstilling for manuel genstart + rettelse af statistik for en enkelt måling&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 21.5.2023: Understøttelse af firmware 3.15 + indstilling for stopknap + rettelse af visning af alarmforsinkelse&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 29.4.2023: Understøttelse af firmware 1.25 + start ved temperatur&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 6.4.2023: Turtilstand + registrering i ringbuffer&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 15.3.2023: Understøttelse af firmware 6.08 + rettelse af CSV-separator&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 21.2.2023: Rettelse af CSV-separator + genvurdering over et valgt tidsrum&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 29.1.2023: Rettelse af statistik for en enkelt måling + farvetemaer for grafen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 7.1.2023: JPG-eksport af grafen + understøttelse af firmware 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 16.12.2022: Understøttelse af firmware 3.13 + trådkors og zoom i grafen + understøttelse af firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 24.11.2022: Rettelse af verifikation efter konfiguration + markører i grafen + rettelse af batteriniveau med ældre firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 1.11.2022: Kommentarer i grafen + understøttelse af firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10.10.2022: Årlig produktionslog + firmwareopdatering fra serveren + firmwarehistorik&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 18.9.2022: Rettelse af batteriniveau med ældre firmware + rettelse af forespørgsel om adgangskode&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 26.8.2022: Rettelse af placering af grafens signaturforklaring + understøttelse af firmware 4.18 + rettelse af CSV-separator&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 4.8.2022: Rettelse af tomme registreringer&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 13.7.2022: Kalibrering med op til syv punkter + fugtighedskalibrering + understøttelse af firmware 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 20.6.2022: Sammenfletning af kalibreringer + kalibreringsdatoer fra serveren&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 29.5.2022: Kvalitetsrapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 7.5.2022: Understøttelse af firmware 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 15.4.2022: Rettelse af visning af alarmforsinkelse + nøjagtighedserklæring for et parti + varmebehandlingsprotokol&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 23.3.2022: Rettelse af urkontrol&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 1.3.2022: CSV-fil med rådata til valideringsrapporten&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 7.2.2022: F0-letalitet i rapporten + indstilling af MKT-aktiveringsenergi + valideringsrapport med flervalg&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 15.1.2022: Rettelse af startforsinkelse over en dag + sikkerhedskopi og gendannelse af brugerdata + understøttelse af firmware 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 24.12.2021: Understøttelse af firmware 4.24 + rettelse af startforsinkelse over en dag&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 2.12.2021: Rettelse af lange beskrivelser i PDF&apos;en + rettelse af statistik for en enkelt måling&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 9.11.2021: Automatisk logout&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 18.10.2021: Skabelonknapper med billeder + brugeradministration med revisionsspor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 26.9.2021: Understøttelse af firmware 1.21 + konfigurationsskabeloner&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 3.9.2021: Konfigurationsprofiler + rettelse af sideskift i rapporttabellen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 12.8.2021: Valg af PDF-områder for p1LcdRi-loggere + rettelse af maksimal varighed&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 21.7.2021: LCD-menuindstillinger for p1Lcd-loggere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 29.6.2021: Beskrivelse i PDF&apos;en + rettelse af Fahrenheit-grænser + understøttelse af firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6.6.2021: Forsinkelse for LCD-startknap + understøttelse af firmware 3.07 + rettelse af statistik for en enkelt måling&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 15.5.2021: Rettelse af visning af alarmforsinkelse + adgangskode til loggeren&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 23.4.2021: Rettelse af kalibreringens forfaldsdato + tid inden for grænser&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 31.3.2021: Rettelse af placering af grafens signaturforklaring + rettelse af kalibreringens forfaldsdato&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 9.3.2021: Alarmvarigheder i statistikken&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 15.2.2021: TXT-eksport + PDF-rapport med dataliste&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 23.1.2021: Rettelse af urkontrol + understøttelse af firmware 3.13 + understøttelse af firmware 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1.1.2021: Startside + understøttelse af firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 10.12.2020: Understøttelse af firmware 4.00 + rettelse af forespørgsel om adgangskode + rettelse af sideskift i rapporttabellen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 18.11.2020: Understøttelse af firmware 5.05 + understøttelse af firmware 6.14 + søgning efter opdateringer&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 26.10.2020: Rettelse af batteriniveau med ældre firmware + valg af tidszone + automatisk gemning efter udlæsning&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 4.10.2020: Nederlandsk oversættelse + portugisisk oversættelse&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 12.9.2020: Dansk oversættelse + rettelse for loggere, der fjernes under udlæsning&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 20.8.2020: Kinesiske og japanske PDF-etiketter + polsk oversættelse + understøttelse af firmware 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 29.7.2020: Vintor-loggere + nanoK-loggere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7.7.2020: Understøttelse af firmware 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 14.6.2020: Rettelse af forespørgsel om adgangskode + Wd1-serien&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 23.5.2020: P2-loggere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 1.5.2020: Rettelse af lange beskrivelser i PDF&apos;en + rettelse af sommertid i starttidspunktet&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 8.4.2020: Rilo-loggere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 17.3.2020: Kryogent område + Tuvo-boksloggere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 24.2.2020: Lyskanal + rettelse af visning af alarmforsinkelse&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2.2.2020: Rettelse af batteriniveau med ældre firmware + understøttelse af firmware 1.21 + rettelse af decimaltegn i eksporter&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 10.1.2020: Rettelse af Fahrenheit-grænser + tabel for RTD-følere + understøttelse af firmware 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 19.12.2019: Varianter med ekstern føler + rettelse af CSV-separator&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 27.11.2019: Indstilling for LCD altid tændt&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 4.11.2019: Rettelse af sideskift i rapporttabellen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 13.10.2019: Indstilling for alarmbip&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 21.9.2019: Rettelse af sideskift i rapporttabellen + rettelse af urkontrol + understøttelse af firmware 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 29.8.2019: Rettelse af lange beskrivelser i PDF&apos;en + indstilling for manuel genstart + rettelse af sideskift i rapporttabellen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 7.8.2019: Start ved temperatur + understøttelse af firmware 4.12 + indstilling for stopknap&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 16.7.2019: Rettelse af forespørgsel om adgangskode&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 24.6.2019: Registrering i ringbuffer&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 1.6.2019: Turtilstand + understøttelse af firmware 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 10.5.2019: Genvurdering over et valgt tidsrum&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 18.4.2019: Rettelse af urkontrol&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 26.3.2019: JPG-eksport af grafen + farvetemaer for grafen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 4.3.2019: Trådkors og zoom i grafen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 10.2.2019: Firmwarehistorik + kommentarer i grafen + markører i grafen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 18.1.2019: Firmwareopdatering fra serveren + understøttelse af firmware 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 27.12.2018: Årlig produktionslog&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 5.12.2018: Rettelse af verifikation efter konfiguration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 12.11.2018: Kalibreringsdatoer fra serveren + kalibrering med op til syv punkter + fugtighedskalibrering&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 21.10.2018: Sammenfletning af kalibreringer + rettelse af batteriniveau med ældre firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 29.9.2018: Kvalitetsrapport + rettelse af decimaltegn i eksporter + rettelse af maksimal varighed&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 7.9.2018: Nøjagtighedserklæring for et parti + understøttelse af firmware 5.27 + varmebehandlingsprotokol&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 15.8.2018: Understøttelse af firmware 2.04 + CSV-fil med rådata til valideringsrapporten&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 24.7.2018: Rettelse af lange beskrivelser i PDF&apos;en + rettelse af maksimal varighed&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 2.7.2018: Valideringsrapport med flervalg&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 9.6.2018: Rettelse af forespørgsel om adgangskode + understøttelse af firmware 3.07 + indstilling af MKT-aktiveringsenergi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 18.5.2018: Rettelse af besked om gemt fil&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 26.4.2018: F0-letalitet i rapporten&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 3.4.2018: Automatisk logout + sikkerhedskopi og gendannelse af brugerdata&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 12.3.2018: Brugeradministration med revisionsspor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 18.2.2018: Rettelse for loggere, der fjernes under udlæsning&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 27.1.2018: Understøttelse af firmware 5.13 + skabelonknapper med billeder + rettelse for loggere, der fjernes under udlæsning&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 4.1.2018: Konfigurationsskabeloner + rettelse for loggere, der fjernes under udlæsning&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 13.12.2017: Rettelse af forespørgsel om adgangskode + konfigurationsprofiler&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 21.11.2017: Rettelse af batteriniveau med ældre firmware + rettelse af visning af alarmforsinkelse&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 29.10.2017: Valg af PDF-områder for p1LcdRi-loggere&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 7.10.2017: LCD-menuindstillinger for p1Lcd-loggere + understøttelse af firmware 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.cpp" line="20"/>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Skrevet og vedligeholdt af PemtoManager-udviklingsteamet</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.cpp" line="44"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="80"/>
        <source>Verification Failed, Logger: </source>
        <translation>Verifikation mislykkedes, logger: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="81"/>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguration mislykkedes, logger: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="97"/>
        <source>the logger did not answer the clock command in time</source>
        <translation>loggeren svarede ikke på urkommandoen i tide</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="99"/>
        <source>the logger answered a clock that cannot be read</source>
        <translation>loggeren svarede med et ur, der ikke kan læses</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="100"/>
        <source>the logger clock is %1 s ahead</source>
        <translation>loggerens ur går %1 s foran</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="101"/>
        <source>the logger clock is %1 s behind</source>
        <translation>loggerens ur går %1 s bagud</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="116"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="202"/>
        <source>the data file could not be read back</source>
        <translation>datafilen kunne ikke læses tilbage</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="118"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="203"/>
        <source>header byte %1 differs from what was written</source>
        <translation>headerbyte %1 afviger fra det skrevne</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="126"/>
        <source>the logger PDF differs from the one written</source>
        <translation>loggerens PDF afviger fra den skrevne</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="142"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="183"/>
        <source>the clock command could not be written</source>
        <translation>urkommandoen kunne ikke skrives</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="145"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="185"/>
        <source>the logger PDF could not be written</source>
        <translation>loggerens PDF kunne ikke skrives</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="147"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="187"/>
        <source>the data file could not be written</source>
        <translation>datafilen kunne ikke skrives</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="154"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="195"/>
        <source>Verifying Logger: </source>
        <translation>Verificerer logger: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="207"/>
        <source>the commands that start the configuration could not be written</source>
        <translation>kommandoerne, der starter konfigurationen, kunne ikke skrives</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="262"/>
        <source>not a logger that is read back</source>
        <translation>ikke en logger, der læses tilbage</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="292"/>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>loggerens drev er der ikke (%1)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="294"/>
        <source>its data file is not on the drive any more: %1</source>
        <translation>dens datafil er ikke længere på drevet: %1</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="296"/>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>datafilen på drevet er ikke denne loggers: %1</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <location filename="../../app/server/cdownloader.cpp" line="41"/>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Serveren svarede ikke inden for %1 sekunder.</translation>
    </message>
    <message>
        <location filename="../../app/server/cdownloader.cpp" line="43"/>
        <source>The server answered %1 %2.</source>
        <translation>Serveren svarede: %1 %2.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <location filename="../../app/settings/cfile_export.cpp" line="85"/>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="14"/>
        <source>Firmware Upgrade</source>
        <translation>Firmwareopdatering</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="22"/>
        <source>Logger Type:</source>
        <translation>Loggertype:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="84"/>
        <source>Current Firmware Version:</source>
        <translation>Nuværende firmwareversion:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="108"/>
        <source>New Firmware File:</source>
        <translation>Ny firmwarefil:</translation>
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
        <translation>Ny firmwareversion:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="185"/>
        <source>Check Firmware</source>
        <translation>Kontrollér firmware</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="215"/>
        <source>Upgrade</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="249"/>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="116"/>
        <source>This logger takes no firmware file.</source>
        <translation>Denne logger tager ikke imod en firmwarefil.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="118"/>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>Firmwarefilen kan ikke bruges til denne logger.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="199"/>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>Loggerens data gemmes i %1</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="201"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="254"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="378"/>
        <source>Prepare Firmware Upgrade</source>
        <translation>Forbered firmwareopdatering</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="215"/>
        <source>Upgrade done...</source>
        <translation>Opdatering færdig...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="234"/>
        <source>The logger did not answer within %1 s.</source>
        <translation>Loggeren svarede ikke inden for %1 s.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="246"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="284"/>
        <source>Wait for Logger to reboot...</source>
        <translation>Venter på, at loggeren genstarter...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="257"/>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>En anden logger blev tilsluttet i stedet: intet blev skrevet til den.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="264"/>
        <source>Upload Firmware...</source>
        <translation>Overfører firmware...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="293"/>
        <source>Reconfigure the logger...</source>
        <translation>Konfigurerer loggeren igen...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="297"/>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>En anden logger blev tilsluttet i stedet: intet blev konfigureret.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="156"/>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="241"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="323"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="397"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="419"/>
        <source>The logger is not connected.</source>
        <translation>Loggeren er ikke tilsluttet.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="342"/>
        <source>The firmware file carries no version.</source>
        <translation>Firmwarefilen indeholder ingen version.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="350"/>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>Loggerens serienummer giver intet filnavn til sikkerhedskopien.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="371"/>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>Loggerens data kunne ikke gemmes i %1: intet blev skrevet til loggeren.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="382"/>
        <source>Upload Firmware</source>
        <translation>Overfør firmware</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="387"/>
        <source>Reboot Logger</source>
        <translation>Genstart logger</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="411"/>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>Opdateringsanmodningen kunne ikke skrives til loggeren.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="450"/>
        <source>The clock command could not be written to the logger.</source>
        <translation>Urkommandoen kunne ikke skrives til loggeren.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="457"/>
        <source>The firmware could not be written to the logger.</source>
        <translation>Firmwaren kunne ikke skrives til loggeren.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="478"/>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>Loggeren kom tilbage uden den nye firmware: intet blev konfigureret.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="482"/>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>Sikkerhedskopien kunne ikke læses: intet blev konfigureret.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="523"/>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>Loggeren indeholder ikke den konfiguration, der blev skrevet.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="524"/>
        <source>The configuration could not be written to the logger.</source>
        <translation>Konfigurationen kunne ikke skrives til loggeren.</translation>
    </message>
    <message>
        <location filename="../../calibration/firmwarelists.cpp" line="84"/>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>Serverens firmwareliste angiver ingen firmwarefil.</translation>
    </message>
    <message>
        <location filename="../../calibration/firmwarelists.cpp" line="103"/>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>Serverens firmwarefil %1 er ikke til denne logger.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="98"/>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmwareopdatering... %1 %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="160"/>
        <source>The file %1 does not exist.</source>
        <translation>Filen %1 findes ikke.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="321"/>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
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
        <translation>intet postmærke &apos;:&apos;</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="125"/>
        <source>not a hexadecimal digit</source>
        <translation>ikke et hexadecimalt ciffer</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="130"/>
        <source>record too short</source>
        <translation>posten er for kort</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="136"/>
        <source>record length does not match its byte count</source>
        <translation>postens længde svarer ikke til dens antal bytes</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="143"/>
        <source>record checksum wrong</source>
        <translation>postens kontrolsum er forkert</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="265"/>
        <source>Firmware file, line %1: %2</source>
        <translation>Firmwarefil, linje %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="271"/>
        <source>data after the end record</source>
        <translation>data efter slutposten</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="285"/>
        <source>extended address record without two data bytes</source>
        <translation>udvidet adressepost uden to databytes</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="293"/>
        <source>Firmware file: the end record is missing</source>
        <translation>Firmwarefil: slutposten mangler</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="297"/>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Firmwarefil: den sidste linje er ikke slutposten %1</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="310"/>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Firmwarefilen %1 kan ikke åbnes: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="315"/>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Firmwarefilen %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="328"/>
        <source>The firmware file %1 is too large</source>
        <translation>Firmwarefilen %1 er for stor</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="336"/>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Firmwarebilledet %1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="346"/>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>Firmwarebilledet har %1 bytes; denne logger kræver %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="354"/>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>Firmwarebilledet er beskadiget (kontrolord ved %1 forkert)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="413"/>
        <source>This logger model takes no firmware image</source>
        <translation>Denne loggermodel tager ikke imod et firmwarebillede</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="422"/>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>Firmwarefilen %1 er for stor til denne logger</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="434"/>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 er ikke en firmwarefil (*.hex, *.pmf)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="439"/>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>Firmwaren er til hardwareversion %1; denne logger har hardwareversion %2</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="43"/>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Skrivning af firmwaren til loggeren mislykkedes: %1</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="60"/>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="98"/>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 er ikke denne loggers datafil</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="64"/>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>Firmware til hardwareversion %1 passer ikke til denne logger (hardwareversion %2)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="74"/>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>Firmwarebilledet er til hardwareversion %1, ikke %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="79"/>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="107"/>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>Firmwareoverførslen kunne ikke meddeles loggeren</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="113"/>
        <source>The logger was not told to take the new firmware</source>
        <translation>Loggeren fik ikke besked om at tage den nye firmware i brug</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <location filename="../../dialogs/widgets/citaliantimezone.ui" line="14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/citaliantimezone.ui" line="20"/>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Sørg for at vælge den korrekte lokale tidszone.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/citaliantimezone.ui" line="27"/>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Tidszonen ændres under &quot;Indstillinger&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="20"/>
        <source>LCD Menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="28"/>
        <source>Current Value</source>
        <translation>Aktuel værdi</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="35"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="42"/>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="49"/>
        <source>Alarms</source>
        <translation>Alarmer</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="56"/>
        <source># Records</source>
        <translation># Målinger</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="63"/>
        <source>Date / Time</source>
        <translation>Dato / tid</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="70"/>
        <source>Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="77"/>
        <source>Serial #</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="84"/>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="93"/>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="154"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="116"/>
        <source>LCD Options</source>
        <translation>LCD-indstillinger</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="124"/>
        <source>Show Alarms</source>
        <translation>Vis alarmer</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="131"/>
        <source>Alternate Temp./Hum.</source>
        <translation>Skift temp./fugt.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="138"/>
        <source>Hum. big / Temp. small</source>
        <translation>Fugt. stor / temp. lille</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="145"/>
        <source>Show Temp./30s</source>
        <translation>Vis temp./30s</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="177"/>
        <source>PDF Ranges</source>
        <translation>PDF-områder</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="185"/>
        <source>Full</source>
        <translation>Fuld</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="192"/>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="199"/>
        <source>Set Max / Min</source>
        <translation>Angiv maks. / min.</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="422"/>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="427"/>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Loggerens PDF-skabelon %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="453"/>
        <source>%1 is not a PDF file.</source>
        <translation>%1 er ikke en PDF-fil.</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="461"/>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>Loggerens PDF-skabelon %1 er for stor: loggeren kan ikke adressere alle dens felter.</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="469"/>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>Loggerens PDF-skabelon %1 indeholder tegn, der ikke er escapet; den kan ikke bevare sin størrelse.</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="438"/>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Loggerens PDF-skabelon %1 kan ikke skrives: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="31"/>
        <source>The folder could not be created: %1</source>
        <translation>Mappen kunne ikke oprettes: %1</translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="47"/>
        <source>No file name inside the home path could be formed.</source>
        <translation>Der kunne ikke dannes et filnavn i hjemmemappen.</translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="105"/>
        <source>Files have successfully been saved:</source>
        <translation>Filerne er gemt:</translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="140"/>
        <source>Not saved: </source>
        <translation>Ikke gemt: </translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_loop.cpp" line="173"/>
        <source>The logger&apos;s data file cannot be read: </source>
        <translation>Loggerens datafil kan ikke læses: </translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_loop.cpp" line="377"/>
        <source>Reload Logger: </source>
        <translation>Genindlæs logger: </translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <location filename="../../dialogs/widgets/cmessage.ui" line="14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cmessage.ui" line="29"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="20"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="26"/>
        <source>No Password</source>
        <translation>Ingen adgangskode</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="33"/>
        <source>Set Password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="40"/>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="48"/>
        <source>Enter new Password</source>
        <translation>Indtast ny adgangskode</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="94"/>
        <source>Enter new Password again</source>
        <translation>Gentag ny adgangskode</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.cpp" line="70"/>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>Loggeren kan ikke gemme denne adgangskode: brug Latin-1-tegn bortset fra ÿ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.cpp" line="89"/>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksimal længde på adgangskode: 16 tegn</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <location filename="../../dialogs/widgets/cpassask.ui" line="14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpassask.ui" line="29"/>
        <source>This logger / file is password protected.</source>
        <translation>Denne logger / fil er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpassask.ui" line="38"/>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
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
        <translation>EL</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="24"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="24"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="24"/>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="24"/>
        <source>EH</source>
        <translation>EH</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="74"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_alarmleds.cpp" line="74"/>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_graph.cpp" line="206"/>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Tid/dato (dd/mm/yy)</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_graph.cpp" line="209"/>
        <source>#Readings</source>
        <translation>#Målinger</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_graph.cpp" line="212"/>
        <source>Notes:</source>
        <translation>Noter:</translation>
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
        <translation>Temperatur</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="55"/>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: %1 &quot;%2&quot; indeholder &quot;%3&quot;, som loggeren ville opfatte som et af sine egne felter.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="99"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="479"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="627"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="817"/>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: %1 kan ikke erstattes.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="102"/>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: ingen p1Lcd-logger.</translation>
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
        <translation>Enhedsnavn:</translation>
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
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="127"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="687"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="45"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="84"/>
        <location filename="../../pdf/productionrows.cpp" line="43"/>
        <source>Single use Int.Temp.</source>
        <translation>Engangs int.temp.</translation>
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
        <translation>Serienummer:</translation>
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
        <translation>Tidszone</translation>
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
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="133"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="330"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="489"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="50"/>
        <location filename="../../pdf/dualchannelrows.h" line="64"/>
        <location filename="../../pdf/productionrows.cpp" line="80"/>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="138"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="337"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="53"/>
        <location filename="../../pdf/dualchannelrows.h" line="71"/>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. turvarighed:</translation>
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
        <translation>Temp.-enhed:</translation>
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
        <translation>Temp.-område:</translation>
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
        <translation>Måleinterval:</translation>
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
        <translation>Startforsinkelse:</translation>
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
        <translation>Parameter ikke angivet</translation>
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
        <translation>Starttid:</translation>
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
        <translation>Stoptid:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="166"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="357"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="73"/>
        <location filename="../../pdf/dualchannelrows.h" line="88"/>
        <source>Configured by:</source>
        <translation>Konfigureret af:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="167"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="358"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="74"/>
        <location filename="../../pdf/dualchannelrows.h" line="89"/>
        <source>Configured on:</source>
        <translation>Konfigureret den:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="205"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="504"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="656"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="865"/>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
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
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="218"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="433"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="877"/>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: PDF-biblioteket kunne ikke starte et dokument.</translation>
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
        <translation>Tekniske data &amp; konfiguration</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="227"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="451"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="212"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="244"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="269"/>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmgrænser)</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="240"/>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="242"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="301"/>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Denne p1Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Pemtos kalibreringskammer.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="261"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="468"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="895"/>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: %1 kunne ikke gemmes.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="708"/>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Denne p1Ri med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Pemtos kalibreringskammer.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="711"/>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1HT med en nøjagtighed på +/-0,2°C fra -40°C til +125°C (-40°F til +257°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="713"/>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Ri med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="777"/>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Denne p1RiH med en typ. nøjagtighed for relativ fugtighed på 1,8 %RH fra 0 til 100%RH, en responstid (T63%) på 4 s og en opløsning på 0,01 %RH.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="820"/>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: ingen Tuvo-logger.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_production.cpp" line="84"/>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>Denne p1Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er testet i Pemtos klimakammer.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_production.cpp" line="100"/>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Pemto virus-varmebehandlingsprotokol    Fil oprettet:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_production.cpp" line="124"/>
        <source>Quality Report                 File Created at:</source>
        <translation>Kvalitetsrapport                 Fil oprettet:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="839"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="51"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="55"/>
        <location filename="../../pdf/dualchannelrows.h" line="65"/>
        <location filename="../../pdf/productionrows.cpp" line="81"/>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="840"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="55"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="56"/>
        <location filename="../../pdf/dualchannelrows.h" line="67"/>
        <location filename="../../pdf/dualchannelrows.h" line="69"/>
        <location filename="../../pdf/productionrows.cpp" line="82"/>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="59"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="61"/>
        <location filename="../../pdf/dualchannelrows.h" line="75"/>
        <location filename="../../pdf/productionrows.cpp" line="85"/>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="60"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="62"/>
        <location filename="../../pdf/dualchannelrows.h" line="76"/>
        <location filename="../../pdf/productionrows.cpp" line="86"/>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="105"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="93"/>
        <location filename="../../pdf/dualchannelrows.h" line="139"/>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="105"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="93"/>
        <location filename="../../pdf/dualchannelrows.h" line="139"/>
        <location filename="../../pdf/dualchannelrows.h" line="162"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="107"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="94"/>
        <location filename="../../pdf/dualchannelrows.h" line="140"/>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="107"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="94"/>
        <location filename="../../pdf/dualchannelrows.h" line="140"/>
        <location filename="../../pdf/dualchannelrows.h" line="163"/>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="108"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="96"/>
        <location filename="../../pdf/dualchannelrows.h" line="141"/>
        <source>Average Temperature:</source>
        <translation>Gennemsnitstemperatur:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="108"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="96"/>
        <location filename="../../pdf/dualchannelrows.h" line="141"/>
        <location filename="../../pdf/dualchannelrows.h" line="164"/>
        <source>Time within Spec:</source>
        <translation>Tid inden for grænser:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="109"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="98"/>
        <location filename="../../pdf/dualchannelrows.h" line="142"/>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kinetisk temp.:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="109"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="98"/>
        <location filename="../../pdf/dualchannelrows.h" line="142"/>
        <location filename="../../pdf/dualchannelrows.h" line="165"/>
        <source>Started Time:</source>
        <translation>Startet:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="110"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="99"/>
        <location filename="../../pdf/dualchannelrows.h" line="152"/>
        <location filename="../../pdf/dualchannelrows.h" line="165"/>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="110"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="125"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="99"/>
        <location filename="../../pdf/dualchannelrows.h" line="152"/>
        <location filename="../../pdf/dualchannelrows.h" line="166"/>
        <source>Stopped Time:</source>
        <translation>Stoppet:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="111"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="125"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="100"/>
        <location filename="../../pdf/dualchannelrows.h" line="153"/>
        <location filename="../../pdf/dualchannelrows.h" line="166"/>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="111"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="126"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="100"/>
        <location filename="../../pdf/dualchannelrows.h" line="153"/>
        <location filename="../../pdf/dualchannelrows.h" line="167"/>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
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
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="158"/>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology. Enhed:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="160"/>
        <source>Statement of accuracy: </source>
        <translation>Nøjagtighedserklæring: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cpdftemplate.cpp" line="84"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="214"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="247"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="272"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="204"/>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Oversigt / statistik         Fil oprettet:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="228"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="308"/>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Lcd har en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="535"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="62"/>
        <location filename="../../pdf/productionrows.cpp" line="33"/>
        <source>Multi-use Temp/Hum</source>
        <translation>Flergangs temp./fugt.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="538"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="65"/>
        <location filename="../../pdf/productionrows.cpp" line="34"/>
        <source>Multi-use Ext.Temp.</source>
        <translation>Flergangs ekst.temp.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="540"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="685"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="67"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="82"/>
        <location filename="../../pdf/productionrows.cpp" line="35"/>
        <location filename="../../pdf/productionrows.cpp" line="41"/>
        <source>Multi-use Int.Temp.</source>
        <translation>Flergangs int.temp.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="113"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="162"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="137"/>
        <source>Humidity %R.H.</source>
        <translation>Fugtighed %R.H.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="117"/>
        <source>Light (Lux)</source>
        <translation>Lys (lux)</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="590"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="585"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="265"/>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Denne p1Lcd har en nøjagtighed på ±2,0%RH fra 0%RH til 90%RH.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="561"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="532"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="266"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="275"/>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Denne p1Lcd har en nøjagtighed på ±0,3°C fra -40°C til +80°C.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="444"/>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: PDF-biblioteket kunne ikke tilføje en side.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="482"/>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: ingen p1LcdRi-logger.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="557"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="563"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="269"/>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Lcd har en nøjagtighed på ±0,2°C fra -40°C til +80°C og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="560"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="567"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="273"/>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Denne p1Lcd har en nøjagtighed på ±0,3°C fra -40°C til +130°C.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="571"/>
        <source>Hum. Range:</source>
        <translation>Fugt.-område:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="587"/>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Denne p1Lcd med en nøjagtighed på +/-0,2°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Pemtos kalibreringskammer.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="630"/>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: ingen p1Ri-logger.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="683"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="80"/>
        <location filename="../../pdf/productionrows.cpp" line="39"/>
        <source>Multi-use High Temp.</source>
        <translation>Flergangs høj temp.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="685"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="82"/>
        <location filename="../../pdf/productionrows.cpp" line="41"/>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Flergangs int.temp./fugt.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="158"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="133"/>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="160"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="135"/>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="739"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="289"/>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Ri med en typ. temperaturnøjagtighed på +/-0,2°C fra -40°C til +80°C (-40°F til +176°F), en responstid (T63%) på 2 s og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="293"/>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Ri har en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="305"/>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Denne p1Lcd med en typ. nøjagtighed for relativ fugtighed på 1,8 %RH fra 0 til 100%RH, en responstid (T63%) på 4 s og en opløsning på 0,01 %RH.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="834"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="50"/>
        <source>Multi-use Smart Logger</source>
        <translation>Flergangs smart logger</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="103"/>
        <location filename="../../pdf/reportrows.cpp" line="448"/>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="862"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="107"/>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="884"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="200"/>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/statistik</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="229"/>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Denne Rilo med en nøjagtighed på +/-0,5°C ved -40°C til -10°C, +/-0,3°C ved -10°C til 80°C (+/-0,9°F ved -40°F til 14°F, +/-0,6°F ved 14°F til 176°F) og en opløsning på 0,01°C (°F) er kalibreret for temperatur i Calvirex Recorders&apos; kalibreringskammer.</translation>
    </message>
    <message>
        <location filename="../../pdf/dualchannelrows.h" line="162"/>
        <source>Maximum Humidity:</source>
        <translation>Maksimal fugtighed:</translation>
    </message>
    <message>
        <location filename="../../pdf/dualchannelrows.h" line="163"/>
        <source>Minimum Humidity:</source>
        <translation>Minimal fugtighed:</translation>
    </message>
    <message>
        <location filename="../../pdf/dualchannelrows.h" line="164"/>
        <source>Average Humidity:</source>
        <translation>Gennemsnitlig fugtighed:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="335"/>
        <location filename="../../pdf/productionrows.cpp" line="57"/>
        <source>Multiple</source>
        <translation>Flere</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="63"/>
        <source>DST</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="71"/>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="73"/>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="75"/>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="77"/>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="85"/>
        <location filename="../../pdf/reportrows.cpp" line="98"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="87"/>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="98"/>
        <source>Low batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="100"/>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="102"/>
        <source>#Records reached</source>
        <translation>#Målinger nået</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="104"/>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="106"/>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="124"/>
        <source>Calibration due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="160"/>
        <source>Hum.</source>
        <translation>Fugt.</translation>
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
        <translation>Type:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="162"/>
        <location filename="../../pdf/reportrows.cpp" line="164"/>
        <source>Consecutive</source>
        <translation>Fortløbende</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="163"/>
        <location filename="../../pdf/reportrows.cpp" line="164"/>
        <source>Total</source>
        <translation>Samlet</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="163"/>
        <location filename="../../pdf/reportrows.cpp" line="165"/>
        <source>Out of Spec.</source>
        <translation>Uden for grænser</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="166"/>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="166"/>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="166"/>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="166"/>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="175"/>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="417"/>
        <location filename="../../pdf/reportrows.cpp" line="432"/>
        <source>Elapsed</source>
        <translation>Forløbet</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="417"/>
        <location filename="../../pdf/reportrows.cpp" line="433"/>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="449"/>
        <location filename="../../pdf/reportrows.cpp" line="461"/>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="511"/>
        <source>File Created by:</source>
        <translation>Fil oprettet af:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="254"/>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Ingen af de valgte loggere er en p1LcdRi-logger med en registrering.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="256"/>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>Referenceloggerens interval er 0 s, så cyklussen har ingen trin.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="258"/>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Cyklussen har mere end %1 trin ved referenceloggerens interval: registreringerne ligger for langt fra hinanden.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="458"/>
        <source>The PDF library could not begin the report.</source>
        <translation>PDF-biblioteket kunne ikke starte rapporten.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="467"/>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Denne rapport er genereret ud fra følgende rådatasæt:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="491"/>
        <source>Cycle start:</source>
        <translation>Cyklusstart:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="492"/>
        <source>Cycle end:</source>
        <translation>Cyklusslut:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="493"/>
        <source>Duration cycle:</source>
        <translation>Cyklusvarighed:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="494"/>
        <source># Loggers:</source>
        <translation># Loggere:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="506"/>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Højeste:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="512"/>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Laveste:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="526"/>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="559"/>
        <source>Hot &amp; Cold spots</source>
        <translation>Varme &amp; kolde punkter</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="581"/>
        <source>High &amp; Low spots</source>
        <translation>Høje &amp; lave punkter</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="675"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="723"/>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Annulleret: ingen rapport blev skrevet, og de eksisterende filer blev bevaret.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="680"/>
        <source>The report could not be saved as %1.</source>
        <translation>Rapporten kunne ikke gemmes som %1.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="697"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="735"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="762"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="829"/>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Rådatafilen %1 kunne ikke skrives: %2</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="820"/>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>Rådatafilen blev annulleret; %1 blev efterladt uændret.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_table.cpp" line="32"/>
        <source>Internal:</source>
        <translation>Intern:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_table.cpp" line="36"/>
        <source>External:</source>
        <translation>Ekstern:</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="191"/>
        <location filename="../../presentation/widgets/cplot.cpp" line="214"/>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="192"/>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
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
        <translation>Intern fugtighed (%RH)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="223"/>
        <source>Internal Light (Lux)</source>
        <translation>Internt lys (lux)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="233"/>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="119"/>
        <location filename="../../presentation/widgets/cplot.cpp" line="270"/>
        <source>Date &amp; Time</source>
        <translation>Dato &amp; tid</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="410"/>
        <source>External Temperature (°C)</source>
        <translation>Ekstern temperatur (°C)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="410"/>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="414"/>
        <location filename="../../presentation/widgets/cplot.cpp" line="420"/>
        <source>Humidity (%RH)</source>
        <translation>Fugtighed (%RH)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="416"/>
        <source>Light (Lux)</source>
        <translation>Lys (lux)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="418"/>
        <source>Ambient Temperature (°C)</source>
        <translation>Omgivelsestemperatur (°C)</translation>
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
        <translation>Der er ikke konfigureret nogen server.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="174"/>
        <location filename="../../app/server/cserverlink.cpp" line="192"/>
        <source>The address is not on the server.</source>
        <translation>Adressen findes ikke på serveren.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="267"/>
        <source>The query could not be enciphered.</source>
        <translation>Forespørgslen kunne ikke krypteres.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="292"/>
        <location filename="../../app/server/cserverlink.cpp" line="640"/>
        <source>Upgrade information not found on the server:</source>
        <translation>Opdateringsoplysninger blev ikke fundet på serveren:</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="294"/>
        <location filename="../../app/server/cserverlink.cpp" line="318"/>
        <source>Server request failed: %1</source>
        <translation>Serverforespørgsel mislykkedes: %1</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="467"/>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>Nye kalibreringskoefficienter er hentet og overføres til Rilo&apos;en ved næste konfiguration.
</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="468"/>
        <source>The new calibration date is: %1
</source>
        <translation>Den nye kalibreringsdato er: %1
</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="469"/>
        <source>The due calibration date is: %1</source>
        <translation>Næste kalibrering forfalder: %1</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="507"/>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibreringsfilen blev ikke fundet på serveren.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="516"/>
        <source>The calibration file from the server is too large.</source>
        <translation>Kalibreringsfilen fra serveren er for stor.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="546"/>
        <source>The file from the server is too large: not saved.</source>
        <translation>Filen fra serveren er for stor: ikke gemt.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="551"/>
        <source>The server sent a page instead of a file: not saved.</source>
        <translation>Serveren sendte en side i stedet for en fil: ikke gemt.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="650"/>
        <source>This new version is available: </source>
        <translation>Denne nye version er tilgængelig: </translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="650"/>
        <source>Do you want this upgrade ?</source>
        <translation>Vil du installere denne opdatering?</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="656"/>
        <source>The download page could not be opened.</source>
        <translation>Downloadsiden kunne ikke åbnes.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="660"/>
        <source>This application is up to date: </source>
        <translation>Programmet er opdateret: </translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="32"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="60"/>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="66"/>
        <source>Defaults Settings</source>
        <translation>Standardindstillinger</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="84"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="2119"/>
        <source>Home Path</source>
        <translation>Hjemmemappe</translation>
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
        <translation>Opret undermappe efter:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="124"/>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="131"/>
        <source>Date (yyyymmdd)</source>
        <translation>Dato (yyyymmdd)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="138"/>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="145"/>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="152"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1094"/>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="159"/>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Filnavn efter skilletegn &apos;|&apos;</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="166"/>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="195"/>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="215"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - de fleste steder&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="222"/>
        <source>Current Time at specified location:</source>
        <translation>Aktuel tid på det valgte sted:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="229"/>
        <source>Temperature Unit:</source>
        <translation>Temperaturenhed:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="252"/>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV-skilletegn:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="268"/>
        <source>Excel Decimal:</source>
        <translation>Excel-decimaltegn:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="281"/>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-aktiveringsenergi (kJ/mol):</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="310"/>
        <source>Start Button Delay (sec.)</source>
        <translation>Startknapforsinkelse (s)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="320"/>
        <source>Sound Enable</source>
        <translation>Lyd til</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="327"/>
        <source>Auto. Upgrade Disable</source>
        <translation>Auto-opdatering fra</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="336"/>
        <source>Template Button Module</source>
        <translation>Skabelonknapper</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="343"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="2319"/>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="350"/>
        <source>Calibration Update Module</source>
        <translation>Kalibreringsopdatering</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="357"/>
        <source>Calibration Date Update Module</source>
        <translation>Opdatering af kal.-dato</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="364"/>
        <source>User Offset Module</source>
        <translation>Brugeroffset</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="371"/>
        <source>WYN mode</source>
        <translation>WYN-tilstand</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="378"/>
        <source>21CFR part 11</source>
        <translation>21 CFR Part 11</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="385"/>
        <source>User Maintenance Mode</source>
        <translation>Brugervedligeholdelse</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="397"/>
        <source>On Logger Detection</source>
        <translation>Ved registrering af logger</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="403"/>
        <source>Set Tab</source>
        <translation>Vælg fane</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="420"/>
        <source>Add date and time to file name.</source>
        <translation>Tilføj dato og tid til filnavnet.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="437"/>
        <source>Save PMD</source>
        <translation>Gem PMD</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="444"/>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="451"/>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="458"/>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="465"/>
        <source>Open PDF</source>
        <translation>Åbn PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="472"/>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="482"/>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="497"/>
        <source>Auto Reload</source>
        <translation>Auto-genindlæs</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="504"/>
        <source>Beep Button</source>
        <translation>Knapbip</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="511"/>
        <source>Beep Alarm</source>
        <translation>Alarmbip</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="518"/>
        <source>Double Check</source>
        <translation>Dobbeltkontrol</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="555"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="176"/>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="561"/>
        <source>Color / Width / Themes</source>
        <translation>Farve / bredde / temaer</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="569"/>
        <source>Background</source>
        <translation>Baggrund</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="604"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1434"/>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="655"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1485"/>
        <source>Curve #2</source>
        <translation>Kurve #2</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="706"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1536"/>
        <source>Very high alarm</source>
        <translation>Meget høj alarm</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="757"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1587"/>
        <source>High alarm</source>
        <translation>Høj alarm</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="808"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1638"/>
        <source>Low alarm</source>
        <translation>Lav alarm</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="859"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1689"/>
        <source>Very low alarm</source>
        <translation>Meget lav alarm</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="910"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="964"/>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1015"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1050"/>
        <source>Zoom fit to screen</source>
        <translation>Tilpas til skærm</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1057"/>
        <source>Show Title</source>
        <translation>Vis titel</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1064"/>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1071"/>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1080"/>
        <source>Show legends</source>
        <translation>Vis forklaringer</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1087"/>
        <source>Serial Number (multi-link)</source>
        <translation>Serienummer (multi-link)</translation>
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
        <translation>Stil: linjer</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1216"/>
        <source>Style Filled</source>
        <translation>Stil: udfyldt</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1245"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="176"/>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1251"/>
        <source>Data Options:</source>
        <translation>Dataindstillinger:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1257"/>
        <source>Add Specifications</source>
        <translation>Tekniske data</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1264"/>
        <source>Add Alarms</source>
        <translation>Alarmer</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1271"/>
        <source>Add Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1278"/>
        <source>Add Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1310"/>
        <source>Colors Off</source>
        <translation>Ingen farver</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1342"/>
        <source>Colored text</source>
        <translation>Farvet tekst</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1374"/>
        <source>Colored background</source>
        <translation>Farvet baggrund</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1391"/>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link: synk. efter dato og tid</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1398"/>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link: synk. fra første måling</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1422"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1428"/>
        <source>PDF Color / Width</source>
        <translation>PDF-farve / bredde</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1742"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1767"/>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-områder</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1777"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="510"/>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1783"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1920"/>
        <source>Manual Range</source>
        <translation>Manuelt område</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1790"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1927"/>
        <source>Get Range from Graph</source>
        <translation>Hent område fra graf</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1797"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1934"/>
        <source>X Start</source>
        <translation>X start</translation>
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
        <translation>X slut</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1849"/>
        <source>Y Max (°C)</source>
        <translation>Y maks. (°C)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1881"/>
        <source>Y Min (°C)</source>
        <translation>Y min. (°C)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1914"/>
        <source>Humidity</source>
        <translation>Fugtighed</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1986"/>
        <source>Y Max (%R.H.)</source>
        <translation>Y maks. (%R.H.)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2018"/>
        <source>Y Min (%R.H.)</source>
        <translation>Y min. (%R.H.)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2057"/>
        <source>PDF Options.</source>
        <translation>PDF-indstillinger.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2063"/>
        <source>Add data into the PDF generated by this application</source>
        <translation>Tilføj data til de PDF-filer, som programmet opretter</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2070"/>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Tilføj MKT i flervalgsrapport</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2077"/>
        <source>Open PDF when created</source>
        <translation>Åbn PDF, når den er oprettet</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2101"/>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2107"/>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2142"/>
        <source>Raw Data Mode</source>
        <translation>Rådatatilstand</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2149"/>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=justeret / ekst. T=rå</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2156"/>
        <source>Force LCD ON</source>
        <translation>Tving LCD tændt</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2163"/>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Kalibrering før justering (gem kalibreringsfil i vMD-sti)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2187"/>
        <source>User / Admin</source>
        <translation>Bruger / admin</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2193"/>
        <source>User / Admin settings path</source>
        <translation>Sti til bruger-/admin-indstillinger</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2199"/>
        <source>Local machine</source>
        <translation>Lokal computer</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2206"/>
        <source>Remote path</source>
        <translation>Netværkssti</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2213"/>
        <source>Path:</source>
        <translation>Sti:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2247"/>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2253"/>
        <source>CalCert Server address</source>
        <translation>CalCert-serveradresse</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2269"/>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP-brugernavn</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2285"/>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP-adgangskode</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2325"/>
        <source>Profiles Edit</source>
        <translation>Rediger profiler</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2347"/>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2379"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2393"/>
        <source>Template file:</source>
        <translation>Skabelonfil:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2412"/>
        <source>Export All</source>
        <translation>Eksporter alle</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2419"/>
        <source>Import All</source>
        <translation>Importer alle</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="70"/>
        <source>The file is larger than 1 MiB.</source>
        <translation>Filen er større end 1 MiB.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="74"/>
        <source>The file holds no valid JSON: %1.</source>
        <translation>Filen indeholder ikke gyldig JSON: %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="76"/>
        <source>The file holds no list of profiles.</source>
        <translation>Filen indeholder ingen liste over profiler.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="79"/>
        <source>The file holds more than %1 profiles.</source>
        <translation>Filen indeholder mere end %1 profiler.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="88"/>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Profil %1: &quot;%2&quot; er ikke en tekst.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="92"/>
        <source>Profile %1: the ID must be at most %2 printable characters.</source>
        <translation>Profil %1: ID&apos;et må højst have %2 udskrivbare tegn.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="106"/>
        <location filename="../../mainwindow/profileexchange.cpp" line="113"/>
        <source>The file cannot be read: %1</source>
        <translation>Filen kan ikke læses: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="126"/>
        <source>The file cannot be written: %1</source>
        <translation>Filen kan ikke skrives: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="56"/>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="63"/>
        <source>Location:</source>
        <translation>Placering:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="67"/>
        <source>Daylight time</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="74"/>
        <source>Current Time at specified location: </source>
        <translation>Aktuel tid på det valgte sted: </translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="176"/>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="178"/>
        <source>White</source>
        <translation>Hvid</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="178"/>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="178"/>
        <source>Dark</source>
        <translation>Mørk</translation>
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
        <translation>Tabulator</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="184"/>
        <source>Space</source>
        <translation>Mellemrum</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="511"/>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="733"/>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmemappe</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="761"/>
        <source>Please, restart the application.</source>
        <translation>Genstart venligst programmet.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1049"/>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibreringssti</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1093"/>
        <source>%1 User / Admin Path</source>
        <translation>%1 Bruger-/admin-sti</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1103"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1124"/>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Denne mappe kan ikke rumme brugeradministrationen: %1</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1257"/>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1296"/>
        <source>Save Profiles</source>
        <translation>Gem profiler</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1296"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1308"/>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-filer (*.json);;Alle filer (*)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1301"/>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>Profilerne blev ikke eksporteret til %1.
%2</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1308"/>
        <source>Open Profiles</source>
        <translation>Åbn profiler</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1315"/>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>Profilerne fra %1 blev ikke importeret; listen er uændret.
%2</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <location filename="../../app/settings/cfile_export.cpp" line="84"/>
        <location filename="../../presentation/reporttable.cpp" line="115"/>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="67"/>
        <location filename="../../presentation/reporttable.cpp" line="80"/>
        <location filename="../../presentation/reporttable.cpp" line="97"/>
        <location filename="../../presentation/reporttable.cpp" line="100"/>
        <location filename="../../presentation/reporttable.cpp" line="102"/>
        <source>Internal T.°C</source>
        <translation>Intern T.°C</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="80"/>
        <location filename="../../presentation/reporttable.cpp" line="99"/>
        <location filename="../../presentation/reporttable.cpp" line="102"/>
        <source>External T.°C</source>
        <translation>Ekstern T.°C</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="82"/>
        <location filename="../../presentation/reporttable.cpp" line="97"/>
        <source>Internal R.H.%</source>
        <translation>Intern R.H.%</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="84"/>
        <source>Internal Lux</source>
        <translation>Intern lux</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="99"/>
        <source>Ambient T.°C</source>
        <translation>Omgivelse T.°C</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="115"/>
        <source>Elapsed</source>
        <translation>Forløbet</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="162"/>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="10"/>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="99"/>
        <source>Extra High Alarm:</source>
        <translation>Meget høj alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="100"/>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Meget høj – fortløbende forsinkelse før alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="101"/>
        <source>Extra High Total delay before alarm:</source>
        <translation>Meget høj – samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="102"/>
        <source>Extra High Out of Specification:</source>
        <translation>Meget høj – uden for grænser:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="103"/>
        <source>High Alarm:</source>
        <translation>Høj alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="104"/>
        <source>High Consecutive delay before alarm:</source>
        <translation>Høj – fortløbende forsinkelse før alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="105"/>
        <source>High Total delay before alarm:</source>
        <translation>Høj – samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="106"/>
        <source>High Out of Specification:</source>
        <translation>Høj – uden for grænser:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="107"/>
        <source>Low Alarm:</source>
        <translation>Lav alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="108"/>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Lav – fortløbende forsinkelse før alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="109"/>
        <source>Low Total delay before alarm:</source>
        <translation>Lav – samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="110"/>
        <source>Low Out of Specification:</source>
        <translation>Lav – uden for grænser:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="111"/>
        <source>Extra Low Alarm:</source>
        <translation>Meget lav alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="112"/>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Meget lav – fortløbende forsinkelse før alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="113"/>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Meget lav – samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="114"/>
        <source>Extra Low Out of Specification:</source>
        <translation>Meget lav – uden for grænser:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="222"/>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmgrænser)</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="141"/>
        <source>Parameter not set</source>
        <translation>Parameter ikke angivet</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="158"/>
        <source>Multiple:</source>
        <translation>Flere:</translation>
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
        <translation>Fugt.-enhed:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="208"/>
        <source>Hum. Range:</source>
        <translation>Fugt.-område:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="210"/>
        <source>Lux Unit:</source>
        <translation>Lux-enhed:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="211"/>
        <source>Light Range:</source>
        <translation>Lysområde:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="218"/>
        <source>Device Name:</source>
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="219"/>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="220"/>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="221"/>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="222"/>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="223"/>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="224"/>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="225"/>
        <source>Temp. Unit:</source>
        <translation>Temp.-enhed:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="226"/>
        <source>Temp. Range:</source>
        <translation>Temp.-område:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="227"/>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="228"/>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="229"/>
        <source>Sampling Rate:</source>
        <translation>Måleinterval:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="230"/>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="231"/>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="232"/>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="233"/>
        <source>Recording Duration:</source>
        <translation>Registreringsvarighed:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="234"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="48"/>
        <source>Calibration Due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="268"/>
        <source>Specification &amp; Configuration</source>
        <translation>Tekniske data &amp; konfiguration</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttabledata.cpp" line="495"/>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="145"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="31"/>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="146"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="32"/>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="147"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="33"/>
        <source>Average Temperature:</source>
        <translation>Gennemsnitstemperatur:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="148"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="34"/>
        <source>Mean Kinetic Temperature:</source>
        <translation>Middel kinetisk temperatur:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="35"/>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="36"/>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="37"/>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="38"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="39"/>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="40"/>
        <source>Time within Specifications:</source>
        <translation>Tid inden for grænser:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="41"/>
        <source>Started Time:</source>
        <translation>Startet:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="42"/>
        <source>Stopped Time:</source>
        <translation>Stoppet:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="43"/>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="44"/>
        <source>Downloaded at:</source>
        <translation>Udlæst:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="45"/>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="46"/>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="47"/>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="49"/>
        <source>Odometer:</source>
        <translation>Tæller:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="107"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="113"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="107"/>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="107"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="112"/>
        <source>Low batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="114"/>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="115"/>
        <source>#Records reached</source>
        <translation>#Målinger nået</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="116"/>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="117"/>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="122"/>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="122"/>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="122"/>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="123"/>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="250"/>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="22"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="32"/>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="45"/>
        <source>Picture:</source>
        <translation>Billede:</translation>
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
        <translation>Skabelon:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.cpp" line="44"/>
        <source>Template #%1</source>
        <translation>Skabelon #%1</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.cpp" line="57"/>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.cpp" line="82"/>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="22"/>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Brugeradministration: ny adgangskode.
Indtast den gamle adgangskode og den nye to gange.</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="39"/>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="68"/>
        <source>Old Password:</source>
        <translation>Gammel adgangskode:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="94"/>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="120"/>
        <source>New Password:</source>
        <translation>Ny adgangskode:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="25"/>
        <source>User Admin Login</source>
        <translation>Login til brugeradministration</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="41"/>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="57"/>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="70"/>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="80"/>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="132"/>
        <source>The users file %1 cannot be read. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Brugerfilen %1 kan ikke læses. Login afvises, indtil den kan læses eller er gendannet fra en sikkerhedskopi.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="137"/>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>Brugerfilen %1 er ændret uden for programmet: dens godkendelseskode passer ikke. Login afvises.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="140"/>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>En computer, hvis brugeradministrationsnøgle (&quot;[UserAdmin] key&quot; i %1) afviger fra den, der skrev filen, ser det samme.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="145"/>
        <source>The users file %1 carries no authentication code, although this computer has known it sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>Brugerfilen %1 har ingen godkendelseskode, selv om denne computer har kendt den forseglet: den er erstattet uden for programmet. Login afvises.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="151"/>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>Brugerfilen %1 er beskadiget. Login afvises, indtil den er gendannet fra en sikkerhedskopi.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstorebackup.cpp" line="273"/>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>Revisionssporet for %1 i sikkerhedskopien kan ikke verificeres. Intet blev gendannet.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstorebackup.cpp" line="291"/>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>Sikkerhedskopien består ikke sin integritetskontrol. Intet blev gendannet.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstorebackup.cpp" line="343"/>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>Brugerfilen i sikkerhedskopien kan ikke verificeres. Intet blev gendannet.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="63"/>
        <source>No folder is chosen.</source>
        <translation>Der er ikke valgt nogen mappe.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="66"/>
        <source>The folder %1 cannot be found.</source>
        <translation>Mappen %1 findes ikke.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="70"/>
        <source>The folder %1 cannot be written.</source>
        <translation>Der kan ikke skrives i mappen %1.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="76"/>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>Brugeradministrationens mappe kan ikke bruges: %1 Login afvises, indtil den kan.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="78"/>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>For at bruge en anden mappe skal du ændre &quot;filePathUA&quot; i gruppen [Settings] i %1 eller dér sætte &quot;modeRemoteFilePathUA&quot; til 0 for at bruge denne computers egen mappe.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="102"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Mappen %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="112"/>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>Brugeradministrationens nøgle kan ikke gemmes i %1. Login afvises, indtil det er muligt.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="119"/>
        <source>An administrator must restore it from a backup: copy &quot;ua.bin&quot; of a backup folder to %1.</source>
        <translation>En administrator skal gendanne den fra en sikkerhedskopi: kopiér &quot;ua.bin&quot; fra en sikkerhedskopimappe til %1.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="123"/>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>Brugerfilen %1 mangler. Login afvises.</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <location filename="../../calibration/calibrationexchange.cpp" line="88"/>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>RTD-tabelpunkt %1 er uden for området (reference 0 til 655.35, loggerværdi 0 til 65535).</translation>
    </message>
    <message>
        <location filename="../../calibration/calibrationexchange.cpp" line="134"/>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>Kalibreringsdatoerne skal ligge mellem 2000 og 2255.</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="206"/>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="134"/>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="136"/>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="153"/>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="154"/>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="172"/>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="172"/>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="173"/>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="173"/>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="181"/>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="182"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="183"/>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="184"/>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="185"/>
        <source>Average Temperature:</source>
        <translation>Gennemsnitstemperatur:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="186"/>
        <source>Time within Spec:</source>
        <translation>Tid inden for grænser:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="187"/>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kinetisk temp.:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="188"/>
        <source>Started Time:</source>
        <translation>Startet:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="189"/>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="190"/>
        <source>Stopped Time:</source>
        <translation>Stoppet:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="191"/>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="192"/>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="194"/>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <location filename="../../loggers/documentlinks.cpp" line="109"/>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <location filename="../../loggers/documentlinks.cpp" line="114"/>
        <location filename="../../loggers/documentlinks.cpp" line="121"/>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <location filename="../../loggers/documentlinks.cpp" line="128"/>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
</context>
<context>
    <name>GraphScaling</name>
    <message>
        <location filename="../../loggers/graphscaling.cpp" line="115"/>
        <source>Max. #%1</source>
        <comment>the fullest histogram bar</comment>
        <translation>Maks. #%1</translation>
    </message>
</context>
<context>
    <name>LoggerState</name>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="31"/>
        <source>Stopped, Ready to Restart</source>
        <translation>Stoppet, klar til genstart</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="32"/>
        <source>in Delay</source>
        <translation>i forsinkelse</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="33"/>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="34"/>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="35"/>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="39"/>
        <source> (file)</source>
        <translation> (fil)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="71"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="72"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="73"/>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="14"/>
        <source>MainWindow</source>
        <translation>Hovedvindue</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="36"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="53"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2004"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4786"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7427"/>
        <location filename="../../loggers/configconversions.cpp" line="212"/>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="583"/>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="59"/>
        <source>General Settings</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="79"/>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="128"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8184"/>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="169"/>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="192"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5194"/>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="209"/>
        <source>Calibration Certificate</source>
        <translation>Kalibreringscertifikat</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="222"/>
        <source>Update Calibration Dates</source>
        <translation>Opdater kal.-datoer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="232"/>
        <source>Current Trip</source>
        <translation>Aktuel tur</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="255"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6009"/>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="269"/>
        <source>Max. Trip (65535)</source>
        <translation>Maks. ture (65535)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="286"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4697"/>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="309"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8363"/>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="318"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6295"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6771"/>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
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
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="373"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6327"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6809"/>
        <source>Calibration Due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="380"/>
        <source>Offset Hum.</source>
        <translation>Offset fugt.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="416"/>
        <source># Reset</source>
        <translation># Nulstil.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="435"/>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / alarmer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="469"/>
        <location filename="../../loggers/widgets/cp1lcd_ui.cpp" line="55"/>
        <location filename="../../loggers/widgets/cp1lcdri_ui.cpp" line="118"/>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="96"/>
        <location filename="../../loggers/widgets/ctuvo_ui.cpp" line="53"/>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="477"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="820"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1127"/>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="484"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="827"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1134"/>
        <source>Consecutive</source>
        <translation>Fortløbende</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="491"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="834"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1141"/>
        <source>Total</source>
        <translation>Samlet</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="507"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="850"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1157"/>
        <source>Extra high</source>
        <translation>Meget høj</translation>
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
        <translation>Høj</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="664"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="989"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1296"/>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="738"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1054"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1361"/>
        <source>Extra low</source>
        <translation>Meget lav</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="812"/>
        <source>Int. Hum.</source>
        <translation>Int. fugt.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1119"/>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="228"/>
        <location filename="../../loggers/widgets/cp1lcdri_ui.cpp" line="116"/>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="94"/>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="96"/>
        <location filename="../../loggers/widgets/ctuvo_ui.cpp" line="54"/>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1461"/>
        <source>Sampling rate</source>
        <translation>Måleinterval</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1517"/>
        <source>Auto Start Time</source>
        <translation>Auto-starttid</translation>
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
        <translation>Auto-stoptid</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1651"/>
        <source>Manual Start with delay</source>
        <translation>Manuel start med forsink.</translation>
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
        <translation>Registreringsvarighed</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1758"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1825"/>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1780"/>
        <source>Auto Start with Temp.</source>
        <translation>Auto-start ved temp.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1832"/>
        <source>Loop</source>
        <translation>Ringbuffer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1848"/>
        <source>with delay</source>
        <translation>med forsinkelse</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1876"/>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1883"/>
        <source>Stop Button Enable</source>
        <translation>Stopknap aktiv</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1890"/>
        <source>Turn OFF</source>
        <translation>Sluk</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1897"/>
        <source>Manual Restart Enable</source>
        <translation>Manuel genstart aktiv</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1906"/>
        <source>LED on demand</source>
        <translation>LED ved behov</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1913"/>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1920"/>
        <source>LCD always on</source>
        <translation>LCD altid tændt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1929"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5784"/>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1936"/>
        <source>WYN Enable</source>
        <translation>WYN aktiv</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1968"/>
        <source>Manual Reset Alarms</source>
        <translation>Manuel nulstilling af alarmer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2028"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2277"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7960"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2116"/>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2124"/>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="266"/>
        <source>Add / Edit Text</source>
        <translation>Tilføj / rediger tekst</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2134"/>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2153"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2213"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9112"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9115"/>
        <source>Reassessment</source>
        <translation>Genvurdering</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2238"/>
        <source>Start</source>
        <translation>Start</translation>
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
        <translation>Anvend på alle</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2323"/>
        <source>Save and Update Data</source>
        <translation>Gem og opdater data</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2367"/>
        <source>Template</source>
        <translation>Skabelon</translation>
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
        <translation>Enter</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2557"/>
        <source>No Prompt</source>
        <translation>Ingen forespørgsel</translation>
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
        <translation>Bruger / admin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4580"/>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4612"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8326"/>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4625"/>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4655"/>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4669"/>
        <source>First name:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4683"/>
        <source>Last name:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4710"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4730"/>
        <location filename="../../useradmin/useradminrules.cpp" line="38"/>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Adgangskoden skal have mindst 6 tegn, heraf mindst 1 ciffer og 1 stort bogstav.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4717"/>
        <source>Re-enter passworrd:</source>
        <translation>Gentag adgangskode:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4737"/>
        <source>Employee ID:(1-99)</source>
        <translation>Medarbejder-ID:(1-99)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4744"/>
        <source>Account expires:</source>
        <translation>Kontoen udløber:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4751"/>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4758"/>
        <source>Access level:</source>
        <translation>Adgangsniveau:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4765"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4873"/>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4772"/>
        <source>Viewer</source>
        <translation>Læser</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4779"/>
        <source>Download</source>
        <translation>Udlæsning</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4793"/>
        <source>Active ?</source>
        <translation>Aktiv?</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4803"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4813"/>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4823"/>
        <source>Pass. expires (days):</source>
        <translation>Kode udløber (dage):</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4853"/>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Når adgangskoden er udløbet, kan kontoen låses op af:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4863"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7604"/>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4891"/>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4912"/>
        <source>Add message in audit trail</source>
        <translation>Tilføj besked i revisionsspor</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4922"/>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4940"/>
        <source>Time out before logout (min)</source>
        <translation>Tid før logout (min)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4977"/>
        <source>Audit Trail</source>
        <translation>Revisionsspor</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5009"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8273"/>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5046"/>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5073"/>
        <source>Batch Production</source>
        <translation>Batchproduktion</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5094"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6498"/>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5128"/>
        <source>Production Path</source>
        <translation>Produktionssti</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5158"/>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5217"/>
        <source>Generate</source>
        <translation>Generer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5224"/>
        <source>Barcode Reader Enable</source>
        <translation>Stregkodelæser aktiv</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5237"/>
        <source>Stop Logger</source>
        <translation>Stop logger</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5244"/>
        <source>Save PMD</source>
        <translation>Gem PMD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5251"/>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5258"/>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5265"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8260"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8942"/>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5272"/>
        <source>Save Logger&apos;s PDF</source>
        <translation>Gem loggerens PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5279"/>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5286"/>
        <source>Check Firm. Version</source>
        <translation>Kontrollér firmwareversion</translation>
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
        <translation>Hent</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5375"/>
        <source>Nb. Rec. Min</source>
        <translation>Min. antal målinger</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5464"/>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5553"/>
        <source>Check # Reset</source>
        <translation>Kontrollér # nulstil.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5603"/>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Læs sensor (min/maks, T/H)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5688"/>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kontrollér dato og tid &lt;60s</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5721"/>
        <source>Turn Off the Logger</source>
        <translation>Sluk loggeren</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5742"/>
        <source>Clean Calibration</source>
        <translation>Ryd kalibrering</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5763"/>
        <source>Get Calibration from Server</source>
        <translation>Hent kalibrering fra server</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5805"/>
        <source>Inc. Desc #</source>
        <translation>Øg beskr.-nr.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5851"/>
        <source>Cal. Position</source>
        <translation>Kal.-position</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5875"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7058"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7240"/>
        <source>Col:</source>
        <translation>Kol.:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5897"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7080"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7259"/>
        <source>Row:</source>
        <translation>Række:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5919"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7102"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7278"/>
        <source>Lvl:</source>
        <translation>Niv.:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5931"/>
        <source>Double Check</source>
        <translation>Dobbeltkontrol</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5938"/>
        <source>Check History</source>
        <translation>Kontrollér historik</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5945"/>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5965"/>
        <source>Configure the Logger</source>
        <translation>Konfigurer loggeren</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5988"/>
        <source>Upgrade Firmware</source>
        <translation>Opdater firmware</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6067"/>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6110"/>
        <source>Active Adj.</source>
        <translation>Justering aktiv</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6143"/>
        <source>Calibration Points (°C)</source>
        <translation>Kalibreringspunkter (°C)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6169"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8799"/>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6176"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8812"/>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6183"/>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6212"/>
        <source>Set</source>
        <translation>Angiv</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6225"/>
        <source>Clr</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6238"/>
        <source>Get, Set &amp; Configure</source>
        <translation>Hent, angiv &amp; konfigurer</translation>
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
        <translation># Punkter:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6376"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7512"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7564"/>
        <source>Calc.</source>
        <translation>Beregn</translation>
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
        <translation>Temperatur</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6400"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7197"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7377"/>
        <source>Humidity</source>
        <translation>Fugtighed</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6434"/>
        <source>Calibration Information</source>
        <translation>Kalibreringsoplysninger</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6469"/>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6495"/>
        <source>Start the Calibration process</source>
        <translation>Start kalibreringsprocessen</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6505"/>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synkroniser reference- og loggerkurver</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6508"/>
        <source>Sync</source>
        <translation>Synk.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6515"/>
        <source>First Calibration</source>
        <translation>Første kalibrering</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6518"/>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6525"/>
        <source>As Found</source>
        <translation>Før justering</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6528"/>
        <source>AF</source>
        <translation>FJ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6535"/>
        <source>As Left</source>
        <translation>Efter justering</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6538"/>
        <source>AL</source>
        <translation>EJ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6564"/>
        <source>vMD Path:</source>
        <translation>vMD-sti:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6606"/>
        <source>T.Ref.File:</source>
        <translation>T-ref.-fil:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6629"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6674"/>
        <source>H.Ref.File:</source>
        <translation>H-ref.-fil:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6716"/>
        <source>Pdf Path:</source>
        <translation>PDF-sti:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6847"/>
        <source>Stability +/-(°C):</source>
        <translation>Stabilitet +/-(°C):</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6892"/>
        <source>#Points:</source>
        <translation>#Punkter:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6937"/>
        <source>Accuracy +/-(°C)</source>
        <translation>Nøjagtighed +/-(°C)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6964"/>
        <source>Hum. Tmin/tMax</source>
        <translation>Fugt. Tmin/Tmaks</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6998"/>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7005"/>
        <source>Calc</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7015"/>
        <source>Adj</source>
        <translation>Just.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7032"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7128"/>
        <source>Chamber</source>
        <translation>Kammer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7149"/>
        <source>Chamber Lookup Table</source>
        <translation>Kammerets opslagstabel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7291"/>
        <source>Reference Location</source>
        <translation>Referenceplacering</translation>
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
        <translation>Ryd</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7532"/>
        <source>Cur.</source>
        <translation>Akt.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7591"/>
        <source>Set the logger in Admin mode.</source>
        <translation>Sæt loggeren i admin-tilstand.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7601"/>
        <source>Set the logger in User mode.</source>
        <translation>Sæt loggeren i brugertilstand.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7613"/>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Tilslut loggeren igen for at opdatere dataene.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7616"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8768"/>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7643"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7779"/>
        <source>Merge</source>
        <translation>Flet</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7698"/>
        <source>Hum. Path:</source>
        <translation>Fugt.-sti:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7717"/>
        <source>Temp. Path:</source>
        <translation>Temp.-sti:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7753"/>
        <source>Final Path:</source>
        <translation>Endelig sti:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7804"/>
        <source>Debug</source>
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7858"/>
        <source>Statement from PMD</source>
        <translation>Erklæring fra PMD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7877"/>
        <source>Statement for Lot</source>
        <translation>Erklæring for parti</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7903"/>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7922"/>
        <source>Statement Batch</source>
        <translation>Erklæring for batch</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7941"/>
        <source>Create PDF</source>
        <translation>Opret PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7973"/>
        <source>Serial:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8002"/>
        <source>Read CMD.TXT</source>
        <translation>Læs CMD.TXT</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8021"/>
        <source>SyncTime</source>
        <translation>Synk. tid</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8044"/>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8089"/>
        <source>Get from Config.</source>
        <translation>Hent fra konfig.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8108"/>
        <source>Check CSV</source>
        <translation>Kontrollér CSV</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8127"/>
        <source>Create Statement</source>
        <translation>Opret erklæring</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8146"/>
        <source>Heat Report</source>
        <translation>Varmerapport</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8165"/>
        <source>Save All Files</source>
        <translation>Gem alle filer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8203"/>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8222"/>
        <source>Refresh PMD</source>
        <translation>Opdater PMD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8241"/>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8292"/>
        <source>Check Upgrade</source>
        <translation>Søg efter opdatering</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8299"/>
        <source>Sync RTC</source>
        <translation>Synkroniser RTC</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8322"/>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8369"/>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8394"/>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8473"/>
        <source>Data Loggers / Files</source>
        <translation>Dataloggere / filer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8492"/>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8497"/>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8511"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9191"/>
        <source>Recover Mode</source>
        <translation>Gendannelsestilstand</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8517"/>
        <source>Recover</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8571"/>
        <source>Reassess</source>
        <translation>Genvurder</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8593"/>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>ALARM</translation>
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
        <translation>Gem som...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8830"/>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8835"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8840"/>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8856"/>
        <source>Device list</source>
        <translation>Enhedsliste</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8866"/>
        <source>debug</source>
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8871"/>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8874"/>
        <source>Create new p1Lcd file</source>
        <translation>Opret ny p1Lcd-fil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8879"/>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8882"/>
        <source>Create new p2 file</source>
        <translation>Opret ny p2-fil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8890"/>
        <source>Load Template</source>
        <translation>Indlæs skabelon</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8900"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8903"/>
        <source>Preferences...</source>
        <translation>Indstillinger...</translation>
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
        <translation>Gem tekst</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8919"/>
        <source>Save Text File</source>
        <translation>Gem tekstfil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8929"/>
        <source>Save Excel</source>
        <translation>Gem Excel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8932"/>
        <source>Save Excel File</source>
        <translation>Gem Excel-fil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8945"/>
        <source>Save PDF File</source>
        <translation>Gem PDF-fil</translation>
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
        <translation>Luk denne fil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8965"/>
        <source>Close All Files</source>
        <translation>Luk alle filer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8970"/>
        <source>User guide</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8980"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8983"/>
        <source>Program Logger</source>
        <translation>Programmer logger</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8991"/>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8996"/>
        <source>Get Calibration Dates</source>
        <translation>Hent kalibreringsdatoer</translation>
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
        <translation>Opret ny p1-fil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9029"/>
        <source>Set all Calibration Adjust</source>
        <translation>Angiv alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9034"/>
        <source>Reset all Calibration Adjust</source>
        <translation>Nulstil alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9039"/>
        <source>Set all First Calibration</source>
        <translation>Angiv alle som første kalibrering</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9044"/>
        <source>Reset all First Calibration</source>
        <translation>Nulstil alle første kalibreringer</translation>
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
        <translation>Hent kalibrering fra skyen</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9084"/>
        <source>Open Calibration File</source>
        <translation>Åbn kalibreringsfil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9089"/>
        <source>Production Tab</source>
        <translation>Fanen Produktion</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9094"/>
        <source>Export Batch Excel</source>
        <translation>Eksporter batch som Excel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9099"/>
        <source>Export Batch Text</source>
        <translation>Eksporter batch som tekst</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9104"/>
        <source>Export Batch PDF</source>
        <translation>Eksporter batch som PDF</translation>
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
        <translation>Sikkerhedskopi af bruger / admin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9140"/>
        <source>User / Admin Restore</source>
        <translation>Gendan bruger / admin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9150"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9153"/>
        <source>Logout</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9158"/>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9163"/>
        <source>Set all As Found</source>
        <translation>Angiv alle &quot;Før justering&quot;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9168"/>
        <source>Reset all As Found</source>
        <translation>Nulstil alle &quot;Før justering&quot;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9173"/>
        <source>Set all As Left</source>
        <translation>Angiv alle &quot;Efter justering&quot;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9178"/>
        <source>Reset all As Left</source>
        <translation>Nulstil alle &quot;Efter justering&quot;</translation>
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
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <location filename="../../useradmin/useradminrules.cpp" line="47"/>
        <source>The new password must differ from the previous passwords.</source>
        <translation>Den nye adgangskode skal være forskellig fra de tidligere adgangskoder.</translation>
    </message>
    <message>
        <location filename="../../useradmin/useradminrules.cpp" line="163"/>
        <source>Change time out: %1 min</source>
        <translation>Tid før logout ændret: %1 min</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="134"/>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="172"/>
        <source>max.</source>
        <translation>maks.</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="177"/>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="567"/>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="214"/>
        <source>No more trip available.</source>
        <translation>Ingen flere ture tilbage.</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="218"/>
        <source>Low Batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="94"/>
        <source>Ambient Temp.</source>
        <translation>Omg. temp.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="93"/>
        <source>Clear Calibration from the logger: </source>
        <translation>Ryd kalibrering fra loggeren: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="111"/>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="112"/>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="124"/>
        <source>Get Calibration file from the server: </source>
        <translation>Hent kalibreringsfil fra serveren: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="152"/>
        <source>The calibration file could not be stored for reading.</source>
        <translation>Kalibreringsfilen kunne ikke gemmes til læsning.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="195"/>
        <source>Calibration not set: </source>
        <translation>Kalibrering ikke angivet: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="198"/>
        <source>Set Calibration to the logger: </source>
        <translation>Skriv kalibrering til loggeren: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="213"/>
        <source>Get Calibration Dates: </source>
        <translation>Hent kalibreringsdatoer: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="254"/>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="307"/>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Åbn kalibreringsfiler</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="265"/>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nye kalibreringskoefficienter overføres til loggeren ved næste konfiguration.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="325"/>
        <source>Calibration saved: </source>
        <translation>Kalibrering gemt: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="327"/>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Kalibreringsfilen kunne ikke skrives til &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="476"/>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Loggerens kalibreringsmappe</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="481"/>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-mappe til kalibreringsrapport</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="486"/>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="492"/>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Åbn referencekalibreringsfil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="513"/>
        <source>CalReport Auto: Stoped !</source>
        <translation>Automatisk kalibreringsrapport: stoppet!</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="526"/>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="496"/>
        <source>The command could not be written to the logger: </source>
        <translation>Kommandoen kunne ikke skrives til loggeren: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="37"/>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>Dette konfigurerer loggeren.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="44"/>
        <source>You are not allowed to configure loggers.</source>
        <translation>Du har ikke tilladelse til at konfigurere loggere.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="45"/>
        <source>You are not allowed to open or close data files.</source>
        <translation>Du har ikke tilladelse til at åbne eller lukke datafiler.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="48"/>
        <source>You are not allowed to change the preferences.</source>
        <translation>Du har ikke tilladelse til at ændre indstillingerne.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="49"/>
        <source>Only an administrator may do this.</source>
        <translation>Kun en administrator må gøre dette.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="147"/>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Indtast først loggerens adgangskode.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="162"/>
        <source>This record is not a connected logger: nothing is written. </source>
        <translation>Dette datasæt er ikke en tilsluttet logger: intet skrives. </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="169"/>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Der skrives intet til loggeren %1: %2.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="178"/>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguration mislykkedes, logger: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="226"/>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>Konfigurationsfanen viser en anden logger: intet blev skrevet.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="235"/>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Loggerens PDF-skabelon kunne ikke oprettes: intet blev skrevet til loggeren.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="249"/>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Loggerens PDF-skabelon kunne ikke forberedes: intet blev skrevet til loggeren.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="294"/>
        <source>The autostart timer is past.</source>
        <translation>Tidspunktet for autostart er overskredet.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="301"/>
        <source>The autostop timer is past.</source>
        <translation>Tidspunktet for autostop er overskredet.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="315"/>
        <source>Configure Logger: </source>
        <translation>Konfigurer logger: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="436"/>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Konfiguration gemt, intet skrevet til en logger: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="446"/>
        <source>Ready, please disconnect logger: </source>
        <translation>Klar, frakobl venligst loggeren: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="468"/>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Bemærk, at du har valgt startindstillinger, der kan indtræffe, efter at auto-stoptiden er nået, hvilket afslutter registreringen.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="462"/>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="499"/>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="250"/>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Den valgte skabelon passer ikke til den aktuelle enhed: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="508"/>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="266"/>
        <source>The template could not be read: </source>
        <translation>Skabelonen kunne ikke læses: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/deferredactions.cpp" line="101"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="51"/>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Denne hjemmemappe findes ikke: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/firmwareaction.cpp" line="18"/>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>Firmwaren kan kun opdateres på en tilsluttet logger.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="258"/>
        <source>Zoom Fit to Screen</source>
        <translation>Tilpas til skærmen</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="259"/>
        <source>Reset Zoom</source>
        <translation>Nulstil zoom</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="260"/>
        <source>Show Title</source>
        <translation>Vis titel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="261"/>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="262"/>
        <source>Show Legends</source>
        <translation>Vis forklaringer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="263"/>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="264"/>
        <source>Capture Graph</source>
        <translation>Gem graf som billede</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="268"/>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Sæt grafens område til temperatur-PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="270"/>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Sæt grafens område til fugtigheds-PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="273"/>
        <source>Set Report Start</source>
        <translation>Angiv rapportens start</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="274"/>
        <source>Set Report Stop</source>
        <translation>Angiv rapportens slut</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="365"/>
        <source>Copy Graph to Clipboard.</source>
        <translation>Kopiér graf til udklipsholderen.</translation>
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
        <translation>Ikke gemt: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="132"/>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Intet blev kopieret: %1 er ikke oprettet (Opret PDF).</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="143"/>
        <source>Nothing was copied: </source>
        <translation>Intet blev kopieret: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.cpp" line="287"/>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="53"/>
        <source>You are not allowed to open data files.</source>
        <translation>Du har ikke tilladelse til at åbne datafiler.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="65"/>
        <source>This file could not be opened:</source>
        <translation>Denne fil kunne ikke åbnes:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="66"/>
        <source>These files could not be opened:</source>
        <translation>Disse filer kunne ikke åbnes:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="85"/>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>Det er ikke en datafil: navnet ender ikke på .pmd.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="90"/>
        <source>It cannot be read: %1.</source>
        <translation>Den kan ikke læses: %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="102"/>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>Det er ikke datafilen fra en loggermodel, som dette program læser.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="106"/>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Indholdet er beskadiget eller ufuldstændigt.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="185"/>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="311"/>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="237"/>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="91"/>
        <source>You are not allowed to change the production settings.</source>
        <translation>Du har ikke tilladelse til at ændre produktionsindstillingerne.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="280"/>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmemappe</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="295"/>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="47"/>
        <source>You are not allowed to save or export data files.</source>
        <translation>Du har ikke tilladelse til at gemme eller eksportere datafiler.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="67"/>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="143"/>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="205"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="39"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="230"/>
        <source>Saved:</source>
        <translation>Gemt:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="145"/>
        <source>%1 File Save As...</source>
        <translation>%1 Gem fil som...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="147"/>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstfiler (*.txt);;Excel-filer (*.csv);;PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="155"/>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>Datasættet blev lukket i mellemtiden; intet blev skrevet.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="167"/>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Intet skrevet: navnet skal ende på .pmd, .txt, .csv eller .pdf.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="33"/>
        <source>The folder does not exist: %1</source>
        <translation>Mappen findes ikke: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="35"/>
        <source>The file is read-only: %1</source>
        <translation>Filen er skrivebeskyttet: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="37"/>
        <source>The folder cannot be written: %1</source>
        <translation>Der kan ikke skrives i mappen: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="38"/>
        <source>The PDF file could not be written: %1</source>
        <translation>PDF-filen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="48"/>
        <source>The record is no longer open.</source>
        <translation>Datasættet er ikke længere åbent.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="50"/>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Der findes ingen PDF-rapport for denne type logger.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="52"/>
        <source>The record holds no data for a report.</source>
        <translation>Datasættet indeholder ingen data til en rapport.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="108"/>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="124"/>
        <source>No file name inside the folder could be formed.</source>
        <translation>Der kunne ikke dannes et filnavn i mappen.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="156"/>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Valgte loggere af en anden model, udeladt af rapporten: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="184"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="224"/>
        <source>%1: no data file to write beside</source>
        <translation>%1: ingen datafil at skrive ved siden af</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="210"/>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Annulleret efter %1 af %2 rapporter; de øvrige blev ikke skrevet.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="215"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="239"/>
        <source>These files could not be written:</source>
        <translation>Disse filer kunne ikke skrives:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="51"/>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="72"/>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>For mange mislykkede login. Vent %1 s før næste forsøg.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="94"/>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Bruger: %3 (#%4)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="137"/>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Brugerfilen %1 kunne ikke skrives. Den nye adgangskode gælder kun, indtil programmet afsluttes.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="163"/>
        <source>The audit trail could not be written, so the change was not made.</source>
        <translation>Revisionssporet kunne ikke skrives, så ændringen blev ikke foretaget.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="170"/>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Advarsel!

Forkert adgangskode, prøv igen...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="200"/>
        <source>The users file %1 could not be written.</source>
        <translation>Brugerfilen %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="229"/>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Revisionsspor for %1: intakt, poster: %2.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="231"/>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Revisionsspor for %1: BRUDT fra post %2. Det er ændret uden for programmet; gendan det fra en sikkerhedskopi.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="234"/>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Revisionsspor for %1: ældre fil uden beskyttelse mod manipulation.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="238"/>
        <source>Audit trail of %1: no entries.</source>
        <translation>Revisionsspor for %1: ingen poster.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="324"/>
        <source>This user name is taken: </source>
        <translation>Dette brugernavn er optaget: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="495"/>
        <source>This employee number is taken: %1</source>
        <translation>Dette medarbejdernummer er optaget: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="588"/>
        <source>%1 Restore Path</source>
        <translation>%1 Sti til gendannelse</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="588"/>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Destinationssti til sikkerhedskopi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="594"/>
        <source>Backup done.
</source>
        <translation>Sikkerhedskopi færdig.
</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="594"/>
        <source>
Success</source>
        <translation>
Gennemført</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="596"/>
        <source>Backup Failed.
Error</source>
        <translation>Sikkerhedskopi mislykkedes.
Fejl</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="601"/>
        <source>Restore Failed.
Error</source>
        <translation>Gendannelse mislykkedes.
Fejl</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="605"/>
        <source>Restore done.
</source>
        <translation>Gendannelse færdig.
</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="605"/>
        <source>
Success
Restart the Application...</source>
        <translation>
Gennemført
Genstart programmet...</translation>
    </message>
    <message>
        <location filename="../../loggers/models/configheader.h" line="42"/>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="55"/>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="67"/>
        <source>No server is configured.</source>
        <translation>Der er ikke konfigureret nogen server.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/reassessment.cpp" line="280"/>
        <source>Reassessment: %1/%2</source>
        <translation>Genvurdering: %1/%2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="56"/>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Loggere, datafiler, grafer, rapporter og konfiguration virker alle uden den. Producentens side, søgning efter opdateringer, udveksling af kalibrering og hentning af firmware kræver dens adresse.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="59"/>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>Adressen angives i denne fil under [Server]; programmet læser den ved start:</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="299"/>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>Loggerens batteri er for svagt til at konfigurere den.</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="301"/>
        <source>The logger has no trip left to record.</source>
        <translation>Loggeren har ingen ture tilbage at registrere.</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="303"/>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Vælg først, hvordan loggeren starter: &quot;%1&quot;, &quot;%2&quot; eller &quot;%3&quot;.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="55"/>
        <source>Click a template button first.</source>
        <translation>Klik først på en skabelonknap.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="57"/>
        <source>This template button is enabled already.</source>
        <translation>Denne skabelonknap er allerede aktiveret.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="59"/>
        <source>This template button is disabled already.</source>
        <translation>Denne skabelonknap er allerede deaktiveret.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="110"/>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Vælg én post: dens genvurderingsvindue anvendes så på alle åbne poster.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="376"/>
        <source>Enter the calibration ID first.</source>
        <translation>Indtast først kalibrerings-ID&apos;et.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="381"/>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Vælg først en eksisterende mappe til PDF-rapporterne.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/longwork.cpp" line="15"/>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/longwork.cpp" line="38"/>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>En rapport er stadig ved at blive skrevet: vent på den, eller annuller den.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <location filename="../../mainwindow/templaterules.cpp" line="53"/>
        <source>Ready: Connect a %1...</source>
        <translation>Klar: Tilslut en %1...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/templaterules.cpp" line="58"/>
        <source>Ready: Connect a logger...</source>
        <translation>Klar: Tilslut en logger...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/templaterules.cpp" line="64"/>
        <source>Select a Template</source>
        <translation>Vælg en skabelon</translation>
    </message>
</context>
<context>
    <name>ValueFormat</name>
    <message>
        <location filename="../../presentation/valueformat.cpp" line="81"/>
        <source>%1 sec</source>
        <translation>%1 sek.</translation>
    </message>
    <message>
        <location filename="../../presentation/valueformat.cpp" line="87"/>
        <source>%1 to %2</source>
        <comment>a range of values</comment>
        <translation>%1 til %2</translation>
    </message>
</context>
</TS>
