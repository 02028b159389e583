<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nom de la société</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nom de l&apos;application</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 3/12/2026: édition Linux + les valeurs par défaut du menu LCD conservent les éléments choisis + correction du contrôle de longueur du mot de passe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 2/18/2026: prise en charge du firmware 4.24 + prise en charge du firmware 5.21 + correction de l&apos;axe d&apos;humidité&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 1/26/2026, rapport de validation multi-sélection&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 1/4/2026: prise en charge du firmware 4.06 + prise en charge du firmware 1.07 + réglage de l&apos;énergie d&apos;activation MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 12/13/2025, prise en charge du firmware 3.07 + correction de l&apos;heure d&apos;été dans l&apos;heure de démarrage&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 11/20/2025: correction de la vérification de l&apos;horloge + sauvegarde et restauration des données utilisateur + létalité F0 dans le rapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 10/29/2025: boutons de modèle avec images + gestion des utilisateurs avec piste d&apos;audit + déconnexion automatique&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 10/7/2025: modèles de configuration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 9/15/2025: choix des plages PDF pour les enregistreurs p1LcdRi + profils de configuration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 8/23/2025: correction du délai de démarrage supérieur à un jour&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 8/1/2025: description dans le PDF + réglages du menu LCD pour les enregistreurs p1Lcd + correction de la vérification de l&apos;horloge&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 7/10/2025: prise en charge du firmware 5.17 + correction de l&apos;heure d&apos;été dans l&apos;heure de démarrage + délai du bouton de démarrage LCD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 6/17/2025: correction des enregistreurs retirés pendant la lecture + prise en charge du firmware 3.29 + mot de passe de l&apos;enregistreur&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 5/26/2025: temps dans les limites&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 5/4/2025: durées d&apos;alarme dans les statistiques&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 4/11/2025: prise en charge du firmware 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 3/20/2025: rapport PDF avec liste des données&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 2/26/2025: correction des enregistreurs retirés pendant la lecture + page d&apos;accueil + export TXT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 2/4/2025: prise en charge du firmware 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 1/12/2025, correction des enregistreurs retirés pendant la lecture + recherche de mises à jour + correction de la position de la légende du graphique&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 12/21/2024: correction des enregistrements vides + enregistrement automatique après téléchargement&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 11/29/2024, correction des enregistrements vides&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 11/6/2024, prise en charge du firmware 1.19 + choix du fuseau horaire + prise en charge du firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 10/15/2024: traduction portugaise + prise en charge du firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 9/23/2024: prise en charge du firmware 1.13 + traduction néerlandaise&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 8/31/2024: correction du séparateur décimal dans les exports + prise en charge du firmware 2.08 + correction de la vérification de l&apos;horloge&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 8/9/2024: traduction polonaise + traduction danoise + correction des descriptions longues dans le PDF&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 7/18/2024, prise en charge du firmware 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 6/25/2024: libellés PDF en chinois et en japonais + correction de l&apos;affichage du délai d&apos;alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 6/3/2024: prise en charge du firmware 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 5/12/2024: enregistreurs nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 4/20/2024: prise en charge du firmware 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 3/28/2024: correction de la durée maximale + enregistreurs Vintor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 3/6/2024, prise en charge du firmware 4.24 + correction de la pagination du tableau du rapport + prise en charge du firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 2/13/2024: correction de l&apos;axe d&apos;humidité&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 1/21/2024: série Wd1 + prise en charge du firmware 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 12/30/2023, enregistreurs Rilo + enregistreurs p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 12/8/2023, correction des statistiques d&apos;une seule mesure&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 11/15/2023, prise en charge du firmware 3.13 + prise en charge du firmware 4.28 + enregistreurs Tuvo box&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 10/24/2023: canal lumière + prise en charge du firmware 1.29 + plage cryogénique&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 10/2/2023, correction de la date du prochain étalonnage + prise en charge du firmware 4.18 + prise en charge du firmware 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 9/10/2023: table des sondes RTD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 8/18/2023: variantes à sonde externe + correction de la pagination du tableau du rapport + correction de la note du fichier enregistré&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 7/27/2023, option LCD toujours allumé + prise en charge du firmware 6.02 + prise en charge du firmware 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 7/5/2023: correction de la position de la légende du graphique + correction des descriptions longues dans le PDF + option de bip d&apos;alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 6/12/2023, option de redémarrage manuel + correction des statistiques d&apos;une seule mesure&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 5/21/2023: prise en charge du firmware 3.15 + option bouton d&apos;arrêt + correction de l&apos;affichage du délai d&apos;alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 4/29/2023: prise en charge du firmware 1.25 + démarrage par température&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 4/6/2023: mode mission + enregistrement en boucle&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 3/15/2023: prise en charge du firmware 6.08 + correction du séparateur CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 2/21/2023: correction du séparateur CSV + réévaluation sur une période choisie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 1/29/2023: correction des statistiques d&apos;une seule mesure + thèmes de couleurs du graphique&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 1/7/2023, export JPG du graphique + prise en charge du firmware 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 12/16/2022: prise en charge du firmware 3.13 + curseur et zoom sur le graphique + prise en charge du firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 11/24/2022: correction de la vérification après configuration + marqueurs du graphique + correction du niveau de batterie des anciens firmwares&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 11/1/2022: annotations du graphique + prise en charge du firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10/10/2022, journal de production annuel + mise à jour du firmware depuis le serveur + historique des firmwares&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 9/18/2022: correction du niveau de batterie des anciens firmwares + correction de la demande de mot de passe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 8/26/2022: correction de la position de la légende du graphique + prise en charge du firmware 4.18 + correction du séparateur CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 8/4/2022, correction des enregistrements vides&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 7/13/2022, étalonnage jusqu&apos;à sept points + étalonnage de l&apos;humidité + prise en charge du firmware 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 6/20/2022: fusion des étalonnages + dates d&apos;étalonnage depuis le serveur&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 5/29/2022: rapport qualité&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 5/7/2022: prise en charge du firmware 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 4/15/2022: correction de l&apos;affichage du délai d&apos;alarme + déclaration d&apos;exactitude pour un lot + protocole de traitement thermique&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 3/23/2022: correction de la vérification de l&apos;horloge&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 3/1/2022: fichier CSV de données brutes avec le rapport de validation&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 2/7/2022, létalité F0 dans le rapport + réglage de l&apos;énergie d&apos;activation MKT + rapport de validation multi-sélection&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 1/15/2022: correction du délai de démarrage supérieur à un jour + sauvegarde et restauration des données utilisateur + prise en charge du firmware 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 12/24/2021: prise en charge du firmware 4.24 + correction du délai de démarrage supérieur à un jour&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 12/2/2021, correction des descriptions longues dans le PDF + correction des statistiques d&apos;une seule mesure&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 11/9/2021: déconnexion automatique&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 10/18/2021: boutons de modèle avec images + gestion des utilisateurs avec piste d&apos;audit&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 9/26/2021: prise en charge du firmware 1.21 + modèles de configuration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 9/3/2021: profils de configuration + correction de la pagination du tableau du rapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 8/12/2021, choix des plages PDF pour les enregistreurs p1LcdRi + correction de la durée maximale&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 7/21/2021: réglages du menu LCD pour les enregistreurs p1Lcd&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 6/29/2021, description dans le PDF + correction des seuils en Fahrenheit + prise en charge du firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6/6/2021, délai du bouton de démarrage LCD + prise en charge du firmware 3.07 + correction des statistiques d&apos;une seule mesure&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 5/15/2021, correction de l&apos;affichage du délai d&apos;alarme + mot de passe de l&apos;enregistreur&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 4/23/2021: correction de la date du prochain étalonnage + temps dans les limites&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 3/31/2021: correction de la position de la légende du graphique + correction de la date du prochain étalonnage&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 3/9/2021, durées d&apos;alarme dans les statistiques&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 2/15/2021: export TXT + rapport PDF avec liste des données&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 1/23/2021: correction de la vérification de l&apos;horloge + prise en charge du firmware 3.13 + prise en charge du firmware 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1/1/2021: page d&apos;accueil + prise en charge du firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 12/10/2020: prise en charge du firmware 4.00 + correction de la demande de mot de passe + correction de la pagination du tableau du rapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 11/18/2020, prise en charge du firmware 5.05 + prise en charge du firmware 6.14 + recherche de mises à jour&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 10/26/2020: correction du niveau de batterie des anciens firmwares + choix du fuseau horaire + enregistrement automatique après téléchargement&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 10/4/2020: traduction néerlandaise + traduction portugaise&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 9/12/2020: traduction danoise + correction des enregistreurs retirés pendant la lecture&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 8/20/2020, libellés PDF en chinois et en japonais + traduction polonaise + prise en charge du firmware 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 7/29/2020: enregistreurs Vintor + enregistreurs nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7/7/2020: prise en charge du firmware 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 6/14/2020, correction de la demande de mot de passe + série Wd1&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 5/23/2020: enregistreurs p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 5/1/2020, correction des descriptions longues dans le PDF + correction de l&apos;heure d&apos;été dans l&apos;heure de démarrage&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 4/8/2020: enregistreurs Rilo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 3/17/2020: plage cryogénique + enregistreurs Tuvo box&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 2/24/2020: canal lumière + correction de l&apos;affichage du délai d&apos;alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2/2/2020: correction du niveau de batterie des anciens firmwares + prise en charge du firmware 1.21 + correction du séparateur décimal dans les exports&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 1/10/2020: correction des seuils en Fahrenheit + table des sondes RTD + prise en charge du firmware 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 12/19/2019: variantes à sonde externe + correction du séparateur CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 11/27/2019, option LCD toujours allumé&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 11/4/2019: correction de la pagination du tableau du rapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 10/13/2019: option de bip d&apos;alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 9/21/2019: correction de la pagination du tableau du rapport + correction de la vérification de l&apos;horloge + prise en charge du firmware 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 8/29/2019: correction des descriptions longues dans le PDF + option de redémarrage manuel + correction de la pagination du tableau du rapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 8/7/2019: démarrage par température + prise en charge du firmware 4.12 + option bouton d&apos;arrêt&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 7/16/2019: correction de la demande de mot de passe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 6/24/2019: enregistrement en boucle&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 6/1/2019, mode mission + prise en charge du firmware 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 5/10/2019: réévaluation sur une période choisie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 4/18/2019: correction de la vérification de l&apos;horloge&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 3/26/2019: export JPG du graphique + thèmes de couleurs du graphique&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 3/4/2019: curseur et zoom sur le graphique&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 2/10/2019, historique des firmwares + annotations du graphique + marqueurs du graphique&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 1/18/2019: mise à jour du firmware depuis le serveur + prise en charge du firmware 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 12/27/2018: journal de production annuel&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 12/5/2018: correction de la vérification après configuration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 11/12/2018: dates d&apos;étalonnage depuis le serveur + étalonnage jusqu&apos;à sept points + étalonnage de l&apos;humidité&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 10/21/2018: fusion des étalonnages + correction du niveau de batterie des anciens firmwares&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 9/29/2018, rapport qualité + correction du séparateur décimal dans les exports + correction de la durée maximale&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 9/7/2018: déclaration d&apos;exactitude pour un lot + prise en charge du firmware 5.27 + protocole de traitement thermique&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 8/15/2018: prise en charge du firmware 2.04 + fichier CSV de données brutes avec le rapport de validation&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 7/24/2018, correction des descriptions longues dans le PDF + correction de la durée maximale&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 7/2/2018: rapport de validation multi-sélection&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 6/9/2018: correction de la demande de mot de passe + prise en charge du firmware 3.07 + réglage de l&apos;énergie d&apos;activation MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 5/18/2018: correction de la note du fichier enregistré&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 4/26/2018: létalité F0 dans le rapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 4/3/2018, déconnexion automatique + sauvegarde et restauration des données utilisateur&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 3/12/2018, gestion des utilisateurs avec piste d&apos;audit&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 2/18/2018: correction des enregistreurs retirés pendant la lecture&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 1/27/2018: prise en charge du firmware 5.13 + boutons de modèle avec images + correction des enregistreurs retirés pendant la lecture&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 1/4/2018: modèles de configuration + correction des enregistreurs retirés pendant la lecture&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 12/13/2017, correction de la demande de mot de passe + profils de configuration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 11/21/2017: correction du niveau de batterie des anciens firmwares + correction de l&apos;affichage du délai d&apos;alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 10/29/2017: choix des plages PDF pour les enregistreurs p1LcdRi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 10/7/2017: réglages du menu LCD pour les enregistreurs p1Lcd + prise en charge du firmware 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Écrit et maintenu par l&apos;équipe de développement de PemtoManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>CAppConfig</name>
    <message>
        <source>The configuration file %1 is not used: %2 The server, the cipher key and the user administration key it sets are not known until it is put right.</source>
        <translation>Le fichier de configuration %1 n&apos;est pas utilisé : %2 Le serveur, la clé de chiffrement et la clé de la gestion des utilisateurs qu&apos;il définit restent inconnus tant qu&apos;il n&apos;est pas corrigé.</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>Tables de correspondance de chambre ignorées dans %1 : %2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>Les tables de correspondance de chambre %1 sont refusées : %2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Échec de la vérification, enregistreur : </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Échec de la configuration, enregistreur : </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>l&apos;enregistreur n&apos;a pas répondu à temps à la commande d&apos;horloge</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>l&apos;enregistreur a renvoyé une heure illisible</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>l&apos;horloge de l&apos;enregistreur avance de %1 s</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>l&apos;horloge de l&apos;enregistreur retarde de %1 s</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>le fichier de données n&apos;a pas pu être relu</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>l&apos;octet %1 de l&apos;en-tête diffère de ce qui a été écrit</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>le PDF de l&apos;enregistreur diffère de celui écrit</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>la commande d&apos;horloge n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>le PDF de l&apos;enregistreur n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>le fichier de données n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Vérification de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>les commandes qui lancent la configuration n&apos;ont pas pu être écrites</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>cet enregistreur n&apos;est pas relu</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>le lecteur de l&apos;enregistreur n&apos;est pas là (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>son fichier de données n&apos;est plus sur le lecteur : %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>le fichier de données du lecteur n&apos;est pas celui de cet enregistreur : %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>Configuration non vérifiée, enregistreur : </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>son lecteur « %1 » (%2) a disparu pendant la configuration</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>le PDF de l&apos;enregistreur n&apos;a pas pu être relu</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 se termine avant l&apos;octet %2 de ce qui a été écrit</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 contient plus d&apos;octets que ce qui a été écrit, à partir de l&apos;octet %2</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 relit l&apos;octet %2 comme %3 là où %4 a été écrit</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Le serveur n&apos;a pas répondu dans un délai de %1 secondes.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Le serveur a répondu %1 %2.</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>La réponse dépasse les %1 ko qu&apos;une telle réponse peut contenir.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>Le serveur a redirigé la requête vers %1, qui n&apos;est pas le serveur configuré : la redirection n&apos;a pas été suivie.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>aucune adresse</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>elle est tronquée</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>Le serveur a redirigé la requête %1 fois sans y répondre (en dernier vers %2) : une boucle de redirections, qui n&apos;est plus suivie.</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>Le serveur a envoyé sa réponse dans un codage qui n&apos;a pas été demandé (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>La réponse compressée du serveur ne peut pas être lue : %1.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>the shared settings folder %1 cannot be reached</source>
        <translation>le dossier de paramètres partagé %1 est inaccessible</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>il est refusé (%1) ; les paramètres partagés n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas été lu et a été mis de côté sous le nom %2 : %3 Le programme démarre avec ses paramètres par défaut.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>Le fichier de paramètres %1 ne peut pas être lu : %2 Il n&apos;a pas non plus pu être mis de côté ; déplacez-le et redémarrez le programme.</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>Le fichier de paramètres partagé %1 n&apos;est pas utilisé : %2 Les paramètres propres à cet ordinateur sont utilisés.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Aucun fichier n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>Le fichier d&apos;étalonnage %1 est refusé : %2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>Il ne contient aucun paramètre de ce programme (pas de &quot;appVersion&quot; sous [Settings]).</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>C&apos;est un tube nommé, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>C&apos;est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>C&apos;est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>C&apos;est un lien symbolique, pas un fichier.</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>Il dépasse %1 Ko, bien plus que ce que contient un tel fichier.</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>seuls %1 octets sur %2 ont été écrits sur le disque</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>une modification se trouve hors du fichier</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>le fichier n&apos;a pas pu être écrit en entier</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>la valeur de %1 ne serait pas relue telle qu&apos;elle est</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Type d&apos;enregistreur :</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Version actuelle du firmware :</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nouveau fichier firmware :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nouvelle version du firmware :</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Vérifier le firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>Cet enregistreur n&apos;accepte pas de fichier firmware.</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>Le fichier firmware ne peut pas être utilisé pour cet enregistreur.</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>Les données de l&apos;enregistreur sont conservées dans %1</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Préparation de la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Mise à jour terminée...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>L&apos;enregistreur n&apos;a pas répondu dans un délai de %1 s.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attente du redémarrage de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>Un autre enregistreur a été connecté à sa place : rien n&apos;y a été écrit.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Transfert du firmware...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfiguration de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>Un autre enregistreur a été connecté à sa place : rien n&apos;a été configuré.</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>L&apos;enregistreur n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>Le fichier firmware ne contient aucune version.</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>Le numéro de série de l&apos;enregistreur ne permet pas de former un nom de fichier pour la copie de sécurité.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>Les données de l&apos;enregistreur n&apos;ont pas pu être enregistrées dans %1 : rien n&apos;a été écrit dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Transférer le firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Redémarrer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>Le firmware n&apos;a pas pu être écrit dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>L&apos;enregistreur a redémarré sans le nouveau firmware : rien n&apos;a été configuré.</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>La copie de sécurité n&apos;a pas pu être lue : rien n&apos;a été configuré.</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>L&apos;enregistreur ne contient pas la configuration qui a été écrite.</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>La configuration n&apos;a pas pu être écrite dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>La liste des firmwares du serveur n&apos;indique aucun fichier firmware.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>Le fichier firmware %1 du serveur n&apos;est pas destiné à cet enregistreur.</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Mise à jour du firmware... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>La demande de mise à jour n&apos;a pas pu être écrite dans l&apos;enregistreur</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>La commande d&apos;horloge n&apos;a pas pu être écrite dans l&apos;enregistreur</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>Le firmware n&apos;a pas pu être écrit dans l&apos;enregistreur</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>marque de début d&apos;enregistrement &apos;:&apos; absente</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>enregistrement trop court</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>la longueur de l&apos;enregistrement ne correspond pas à son nombre d&apos;octets</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>somme de contrôle de l&apos;enregistrement incorrecte</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>Fichier firmware, ligne %1 : %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>données après l&apos;enregistrement de fin</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>enregistrement d&apos;adresse étendue sans deux octets de données</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>Fichier firmware : l&apos;enregistrement de fin est absent</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Fichier firmware : la dernière ligne n&apos;est pas l&apos;enregistrement de fin %1</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier firmware %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Impossible de lire le fichier firmware %1 : %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>Le fichier firmware %1 est trop volumineux</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Impossible d&apos;écrire l&apos;image firmware %1 : %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>L&apos;image firmware fait %1 octets ; cet enregistreur en attend %2</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>L&apos;image firmware est endommagée (mot de contrôle incorrect à %1)</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>Ce type d&apos;enregistreur n&apos;accepte pas d&apos;image firmware</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>Le fichier firmware %1 est trop volumineux pour cet enregistreur</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 n&apos;est pas un fichier firmware (*.hex, *.pmf)</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>Le firmware est destiné à la version matérielle %1 ; cet enregistreur a la version matérielle %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>Le fichier firmware %1 porte le nom de la version %2 mais contient la version %3</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 ne désigne aucune image de firmware d&apos;un modèle et d&apos;une version d&apos;enregistreur</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>Le fichier firmware %1 n&apos;est pas destiné à cet enregistreur : le nom d&apos;un fichier firmware %2 commence par &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 n&apos;est pas le fichier de données de cet enregistreur</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>Le firmware pour la version matérielle %1 ne convient pas à cet enregistreur (version matérielle %2)</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>L&apos;image firmware est destinée à la version matérielle %1, pas %2</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>Le transfert du firmware n&apos;a pas pu être annoncé à l&apos;enregistreur</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>L&apos;enregistreur n&apos;a pas reçu l&apos;ordre d&apos;accepter le nouveau firmware</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>L&apos;écriture du firmware dans l&apos;enregistreur a échoué</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>Le fichier de verrouillage %1 est détenu par un autre programme depuis %2.</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>Le fichier de verrouillage %1 est détenu par %2 sur l&apos;ordinateur %3 (processus %4) depuis %5.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>Le fichier de verrouillage %1 ne peut pas être écrit : %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Le fichier de verrouillage %1 ne peut pas être utilisé : %2.</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>il ne contient aucun verrou</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>PemtoManager est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>Il ouvre %1.</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>Il n&apos;a pas pu être invité à ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Veillez à choisir le bon fuseau horaire local.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Pour changer le fuseau horaire, allez dans « Préférences »</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Nb mesures</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / Heure</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Démarrage / Arrêt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Options LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Afficher les alarmes</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alterner temp./hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grand / Temp. petit</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Afficher temp./30s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Plages PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Définir max / min</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>son lecteur (%1) a disparu</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>son lecteur « %1 » (%2) a disparu</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Impossible de lire le modèle PDF de l&apos;enregistreur %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 n&apos;est pas un fichier PDF.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>Le modèle PDF de l&apos;enregistreur %1 est trop volumineux : l&apos;enregistreur ne peut pas adresser tous ses champs.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>Le modèle PDF de l&apos;enregistreur %1 contient des caractères non échappés ; sa taille ne peut pas être conservée.</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Impossible d&apos;écrire le modèle PDF de l&apos;enregistreur %1 : %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Il ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>Il est trop volumineux pour être le fichier de données d&apos;un enregistreur (plus de %1 Mo).</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>Il est plus court que l&apos;en-tête d&apos;un enregistreur.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>Le modèle %1 a été créé pour un enregistreur &quot;%2&quot; ; cet enregistreur est un &quot;%3&quot;. Rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>Le modèle %1 a été créé pour un enregistreur &quot;%2&quot; ayant d&apos;autres capteurs ou une autre taille de mémoire que celui-ci. Rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Le modèle n&apos;a pas pu être lu : %1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Le dossier n&apos;a pas pu être créé : %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>Impossible de former un nom de fichier dans le dossier principal.</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Les fichiers ont été enregistrés avec succès :</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Rechargement de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>Il ne commence pas comme les fichiers de données de cet enregistreur.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Son contenu est endommagé ou incomplet.</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>Le fichier de données %1 de l&apos;enregistreur n&apos;est pas lu : %2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>L&apos;enregistrement automatique n&apos;a pas pu écrire ces fichiers :</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Sans mot de passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Saisir le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>L&apos;enregistreur ne peut pas mémoriser ce mot de passe : utilisez des caractères Latin-1 autres que ÿ</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Longueur maximale du mot de passe : 16 caractères</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Cet enregistreur / fichier est protégé par mot de passe.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>EL</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>L</source>
        <translation>B</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>TH</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Heure/Date (jj/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Nb mesures</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas été écrit : %1 « %2 » contient « %3 », que l&apos;enregistreur prendrait pour l&apos;un de ses propres champs.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas été écrit : %1 ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas été écrit : ce n&apos;est pas un enregistreur p1Lcd.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Usage unique temp. int.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version du firmware :</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Durée mission conf. :</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unité temp. :</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Plage temp. :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalle de mesure :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Délai de démarrage :</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Paramètre non défini</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de démarrage :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configuré par :</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configuré le :</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Résumé / Statistiques</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas été écrit : la bibliothèque PDF n&apos;a pas pu créer de document.</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Caractéristiques &amp; configuration</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (temps au-dessus / au-dessous des seuils)</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce p1Lcd, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Ce p1Lcd, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné dans l&apos;enceinte d&apos;étalonnage de Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas été écrit : %1 n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Ce p1Ri, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné dans l&apos;enceinte d&apos;étalonnage de Pemto.</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce p1HT, d&apos;une exactitude de +/-0,2°C de -40°C à +125°C (-40°F à +257°F) et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce p1Ri, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ce p1RiH, d&apos;une exactitude typique en humidité relative de 1,8 %RH de 0 à 100%RH, d&apos;un temps de réponse (T63%) de 4 s et d&apos;une résolution de 0,01 %RH.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas été écrit : ce n&apos;est pas un enregistreur Tuvo.</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>Ce p1Lcd, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été testé dans l&apos;enceinte climatique de Pemto.</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocole Pemto de traitement thermique antiviral    Fichier créé :</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Rapport qualité                 Fichier créé le :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de mission :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Missions restantes :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie :</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Nombre de mesures :</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température maximale :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température minimale :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée de la mission :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moyenne :</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Temps dans les limites :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinétique moyenne :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marqueurs actifs :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>L&apos;équipement de référence utilisé est raccordé au National Institute of Standards and Technology. Appareil :</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Déclaration d&apos;exactitude : </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Résumé / Statistiques         Fichier créé le :</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce p1Lcd a une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multi-usage temp./hum.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multi-usage temp. ext.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Multi-usage temp. int.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humidité %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lumière (Lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Ce p1Lcd a une exactitude de ±2,0%RH de 0%RH à 90%RH.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Ce p1Lcd a une exactitude de ±0,3°C de -40°C à +80°C.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas été écrit : la bibliothèque PDF n&apos;a pas pu ajouter de page.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas été écrit : ce n&apos;est pas un enregistreur p1LcdRi.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Ce p1Lcd a une exactitude de ±0,2°C de -40°C à +80°C et une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Ce p1Lcd a une exactitude de ±0,3°C de -40°C à +130°C.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Plage hum. :</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Ce p1Lcd, d&apos;une exactitude de +/-0,2°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné dans l&apos;enceinte d&apos;étalonnage de Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas été écrit : ce n&apos;est pas un enregistreur p1Ri.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Multi-usage haute temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Multi-usage temp./hum. int.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Ce p1Ri, d&apos;une exactitude typique en température de +/-0,2°C de -40°C à +80°C (-40°F à +176°F), d&apos;un temps de réponse (T63%) de 2 s et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce p1Ri a une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ce p1Lcd, d&apos;une exactitude typique en humidité relative de 1,8 %RH de 0 à 100%RH, d&apos;un temps de réponse (T63%) de 4 s et d&apos;une résolution de 0,01 %RH.</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Enregistreur intelligent multi-usage</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N° de série capteur :</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>État des alarmes/Statistiques</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Ce Rilo, d&apos;une exactitude de +/-0,5°C de -40°C à -10°C, +/-0,3°C de -10°C à 80°C (+/-0,9°F de -40°F à 14°F, +/-0,6°F de 14°F à 176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné en température dans l&apos;enceinte d&apos;étalonnage Calvirex Recorders.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidité maximale :</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidité minimale :</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidité moyenne :</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En délai de démarrage</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>En enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrage programmé</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nb de mesures atteint</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Arrêt programmé</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Prochain étalonnage :</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutif</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>TH :</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H :</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B :</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>TB :</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Fichier créé par :</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Aucun des enregistreurs sélectionnés n&apos;est un p1LcdRi contenant des données enregistrées.</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>L&apos;intervalle de l&apos;enregistreur de référence est de 0 s : le cycle ne comporte aucun pas.</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Le cycle compte plus de %1 pas à l&apos;intervalle de l&apos;enregistreur de référence : les enregistrements sont trop éloignés les uns des autres.</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>La bibliothèque PDF n&apos;a pas pu commencer le rapport.</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Ce rapport a été généré à partir du jeu de données brutes suivant :</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Début du cycle :</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fin du cycle :</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Durée du cycle :</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Nb d&apos;enregistreurs :</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Plus élevé :</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Plus bas :</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>L&apos;équipement de référence utilisé est raccordé au National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Points chauds &amp; froids</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Points hauts &amp; bas</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Annulé : aucun rapport n&apos;a été écrit, les fichiers déjà présents ont été conservés.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Le rapport n&apos;a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Le fichier de données brutes %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>Le fichier de données brutes a été annulé ; %1 est resté inchangé.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interne :</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Externe :</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Date heure</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>H.R.%</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humidité interne (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Lumière interne (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; heure</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Température externe (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Humidité (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lumière (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Température ambiante (°C)</translation>
    </message>
</context>
<context>
    <name>CSecretStore</name>
    <message>
        <source>The protected store %1 is not used: %2 The credentials and keys kept there are not known, and none can be kept until it is put right.</source>
        <translation>Le stockage protégé %1 n&apos;est pas utilisé : %2 Les identifiants et les clés qui y sont conservés restent inconnus, et aucun ne peut y être conservé tant qu&apos;il n&apos;est pas corrigé.</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>Aucun serveur n&apos;est configuré.</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>L&apos;adresse n&apos;existe pas sur le serveur.</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>La requête n&apos;a pas pu être chiffrée.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informations de mise à jour introuvables sur le serveur :</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>Échec de la requête au serveur : %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>De nouveaux coefficients d&apos;étalonnage ont été téléchargés et seront transférés dans le Rilo lors de la prochaine configuration.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>La nouvelle date d&apos;étalonnage est : %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>La date du prochain étalonnage est : %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Fichier d&apos;étalonnage introuvable sur le serveur.</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>Le fichier du serveur est trop volumineux : non enregistré.</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Cette nouvelle version est disponible : </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Voulez-vous effectuer cette mise à jour ?</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>La page de téléchargement n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Cette application est à jour : </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>Le fichier du serveur n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>aucun enregistreur n&apos;est sélectionné</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop volumineux</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>Le fichier d&apos;étalonnage du serveur pour %1 est refusé : %2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>Le fichier du serveur n&apos;est pas une image de firmware : non enregistré (%1).</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>les dates d&apos;étalonnage de %1</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>envoi des dates d&apos;étalonnage de %1</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>envoi de la description de %1</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>la liste des firmwares</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>l&apos;image du firmware %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>les coefficients d&apos;étalonnage de %1</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>le fichier d&apos;étalonnage de %1</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>le programme de mise à jour</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>les informations de mise à jour</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>la requête de type %1</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>plus de %1 requêtes concernant cet enregistreur en une minute ; celle-ci n&apos;a pas été envoyée.</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>Échec de la requête au serveur : %1 (%2)</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>Le serveur n&apos;a pas accepté ce qui a été envoyé pour %1 : il a répondu « %2 ».</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>sa réponse est vide.</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>Les dates d&apos;étalonnage du serveur pour %1 sont refusées : %2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>la réponse est vide.</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>la réponse n&apos;est pas une information d&apos;étalonnage.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Paramètres par défaut</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Dossier principal</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Créer un sous-dossier par :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Date (aaaammjj)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nom de fichier après le séparateur &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Heure de l&apos;Est - Ontario &amp;amp; Québec - la plupart des lieux&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Heure actuelle à l&apos;emplacement indiqué :</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unité de température :</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Séparateur CSV Excel :</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Décimale Excel :</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Énergie d&apos;activation MKT (kJ/mol) :</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Délai bouton démarrage (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Mise à jour auto. désactivée</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Module boutons de modèle</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Module mise à jour étalonnage</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Module mise à jour dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>Module décalage utilisateur</translation>
    </message>
    <message>
        <source>WYN mode</source>
        <translation>Mode WYN</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR partie 11</translation>
    </message>
    <message>
        <source>User Maintenance Mode</source>
        <translation>Mode maintenance utilisateur</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>À la détection d&apos;un enregistreur</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Choisir l&apos;onglet</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Ajouter la date et l&apos;heure au nom de fichier.</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Enregistrer PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Ouvrir PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Rechargement auto</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip bouton</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip alarme</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Double vérification</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Couleur / Épaisseur / Thèmes</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Courbe n°2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarme très haute</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarme haute</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarme basse</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarme très basse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom ajusté à l&apos;écran</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Afficher le titre</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Afficher le tableau des statistiques</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Afficher les légendes</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numéro de série (multi-liaison)</translation>
    </message>
    <message>
        <source>border-image: url(:/Pictures/alarmLine.png);</source>
        <translation>border-image: url(:/Pictures/alarmLine.png);</translation>
    </message>
    <message>
        <source>border-image: url(:/Pictures/alarmFill.png);</source>
        <translation>border-image: url(:/Pictures/alarmFill.png);</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Style lignes</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Style rempli</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Options des données :</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Ajouter les caractéristiques</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Ajouter les alarmes</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Ajouter les statistiques</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Ajouter les données</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sans couleurs</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texte en couleur</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fond en couleur</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Synchro multi-liaison sur date et heure</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Synchro multi-liaison depuis la première mesure</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Couleur / Épaisseur PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Plages X &amp;&amp; Y du PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Plage manuelle</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Reprendre la plage du graphique</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Début X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Fin X</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y max (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y max (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Options PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Ajouter les données dans le PDF généré par cette application</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Ajouter la MKT au rapport multi-sélection</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Ouvrir le PDF après création</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Mode données brutes</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T int.=Ajustée / T ext.=Brute</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forcer LCD allumé</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Étalonnage état initial (enregistrer le fichier d&apos;étalonnage dans le dossier vMD)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilisateur / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Chemin des paramètres utilisateur / admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Machine locale</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Chemin distant</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adresse du serveur CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nom d&apos;utilisateur FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Mot de passe FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Modifier les profils</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Fichier modèle :</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Tout exporter</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Tout importer</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>Le fichier dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>Le fichier ne contient pas de JSON valide : %1.</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>Le fichier ne contient pas de liste de profils.</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>Le fichier contient plus de %1 profils.</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Profil %1 : « %2 » n&apos;est pas un texte.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Impossible d&apos;écrire le fichier : %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Heure actuelle à l&apos;emplacement indiqué : </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Dossier principal</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Veuillez redémarrer l&apos;application.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Dossier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Dossier utilisateur / admin</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Ce dossier ne peut pas accueillir la gestion des utilisateurs : %1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Enregistrer les profils</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>Les profils n&apos;ont pas été exportés vers %1.
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Ouvrir des profils</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>Les profils de %1 n&apos;ont pas été importés ; la liste est inchangée.
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>Profil %1 : l&apos;ID doit être imprimable et compter au plus %2 octets (une lettre comme &quot;ü&quot; en prend deux).</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>Les profils %1 et %2 ont le même ID &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>Le profil &quot;%1&quot; a déjà l&apos;ID &quot;%2&quot; : un enregistreur ne pourrait pas les distinguer. L&apos;ID reste inchangé.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>T. interne °C</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>T. externe °C</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>H.R. interne %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interne</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>T. ambiante °C</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarme très haute :</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme très haute :</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Délai total avant alarme très haute :</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Hors limites très haut :</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarme haute :</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme haute :</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Délai total avant alarme haute :</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hors limites haut :</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarme basse :</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme basse :</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Délai total avant alarme basse :</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Hors limites bas :</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarme très basse :</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme très basse :</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Délai total avant alarme très basse :</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Hors limites très bas :</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (temps au-dessus / au-dessous des seuils)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Paramètre non défini</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unité hum. :</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Plage hum. :</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unité lux :</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Plage lumière :</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version du firmware :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de mission :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Missions restantes :</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unité temp. :</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Plage temp. :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie :</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Nombre de mesures :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalle de mesure :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Délai de démarrage :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de démarrage :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Durée d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prochain étalonnage :</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Caractéristiques &amp; configuration</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température maximale :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température minimale :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moyenne :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Température cinétique moyenne :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marqueurs actifs :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée de la mission :</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Temps dans les limites :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Téléchargé le :</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0 :</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N° de série capteur :</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Compteur :</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrage programmé</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nb de mesures atteint</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Arrêt programmé</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En délai de démarrage</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>En enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Résumé / Statistiques</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>T.max.</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>T.min.</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>T.moy.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>H.max.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>H.min.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>H.moy.</translation>
    </message>
    <message>
        <source>%1 (logger&apos;s setting)</source>
        <translation>%1 (réglage de l&apos;enregistreur)</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modèle n° %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nouveau mot de passe (gestion des utilisateurs).
Saisissez l&apos;ancien mot de passe puis deux fois le nouveau.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Connexion (gestion des utilisateurs)</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>Restaurer depuis une sauvegarde...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>Le fichier des utilisateurs %1 a été modifié en dehors du programme : son code d&apos;authentification ne correspond pas. Les connexions sont refusées.</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>Un ordinateur dont la clé de gestion des utilisateurs (&quot;[UserAdmin] key&quot; dans %1) diffère de celle qui a écrit le fichier obtient le même résultat.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>Le fichier des utilisateurs %1 est endommagé. Les connexions sont refusées jusqu&apos;à sa restauration depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>La piste d&apos;audit du %1 dans la sauvegarde ne se vérifie pas. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>La sauvegarde ne passe pas son contrôle d&apos;intégrité. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>Le fichier des utilisateurs de la sauvegarde ne se vérifie pas. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>Aucun dossier n&apos;est choisi.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Le dossier %1 est introuvable.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Le dossier %1 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>Le dossier de la gestion des utilisateurs ne peut pas être utilisé : %1 Les connexions sont refusées tant qu&apos;il ne peut pas l&apos;être.</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>Pour utiliser un autre dossier, modifiez &quot;filePathUA&quot; dans le groupe [Settings] de %1, ou mettez-y &quot;modeRemoteFilePathUA&quot; à 0 pour utiliser le dossier propre à cet ordinateur.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>La clé de la gestion des utilisateurs ne peut pas être conservée dans %1. Les connexions sont refusées tant qu&apos;elle ne peut pas l&apos;être.</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>Le fichier des utilisateurs %1 est manquant. Les connexions sont refusées.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>La sauvegarde n&apos;a pas pu être restaurée : %1. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>Le fichier des utilisateurs %1 ne porte aucun code d&apos;authentification, alors que son dossier est scellé : il a été remplacé en dehors du programme. Les connexions sont refusées.</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>Le fichier des utilisateurs %1 est une copie plus ancienne (génération %2) que la plus récente connue (génération %3) : il a été remis en place en dehors du programme. Les connexions sont refusées.</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>Le fichier des utilisateurs %1 n&apos;est pas celui que la piste d&apos;audit a consigné pour sa génération %2. Les connexions sont refusées.</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>Un administrateur peut restaurer la gestion des utilisateurs depuis une sauvegarde : appuyez sur &quot;Restaurer depuis une sauvegarde...&quot; et connectez-vous avec le nom et le mot de passe d&apos;un administrateur de cette sauvegarde.</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>Le fichier des utilisateurs %1 a été écrit par une version plus ancienne et ne porte aucun code d&apos;authentification. Seul un administrateur peut se connecter ; le fichier est alors scellé et, dès lors, chaque ordinateur refuse un fichier des utilisateurs de ce dossier sans son code.</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>La clé de la gestion des utilisateurs (&quot;[UserAdmin] key&quot; dans %1) doit être un nombre hexadécimal d&apos;au moins 32 chiffres (128 bits). Les connexions sont refusées jusqu&apos;à ce que chaque ordinateur qui partage le dossier détienne une telle clé.</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>Le nom et le mot de passe ne sont pas ceux d&apos;un administrateur de la sauvegarde. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>Le dossier %1 ne peut pas être verrouillé.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>La clé de la gestion des utilisateurs ne peut pas être conservée dans %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Le fichier %1 ne peut pas être écrit : %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>%1 n&apos;a pas pu être renommé en %2 : %3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>Le fichier des utilisateurs %1 appartient à un autre dossier de gestion des utilisateurs. Les connexions sont refusées.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>Le fichier des utilisateurs %1 (génération %2) ne fait pas suite au plus récent que cet ordinateur a vu (génération %3) : la piste d&apos;audit ne consigne pas chaque génération intermédiaire. Les connexions sont refusées.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>Le fichier des utilisateurs %1 (génération %2) n&apos;est pas consigné dans la piste d&apos;audit. Les connexions sont refusées.</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>Une copie du fichier des utilisateurs qu&apos;il remplace ne peut pas être conservée sous %1 : %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>son fichier des utilisateurs appartient à un autre dossier de gestion des utilisateurs</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>son fichier des utilisateurs (génération %1) n&apos;est ni le plus récent consigné (génération %2) ni plus récent, et une restauration ne peut pas revenir en deçà de celui-ci</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Le fichier des utilisateurs %1 ne peut pas être lu : %2. Les connexions sont refusées jusqu&apos;à ce qu&apos;il puisse être lu ou soit restauré depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>son fichier des utilisateurs (génération %1) est plus ancien que le plus récent consigné (génération %2)</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>et le dossier en contient encore un plus récent</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>et %1 n&apos;y est pas un administrateur actif</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>et la piste d&apos;audit consigne que %1 a été supprimé ou a perdu le droit d&apos;administrateur après celle-ci</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>La clé de la gestion des utilisateurs de cet ordinateur n&apos;est pas la clé du dossier %1 : elle ne vérifie aucun des fichiers scellés du dossier.</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>Aucune clé de la gestion des utilisateurs n&apos;est configurée sur cet ordinateur, et le dossier %1 est scellé sous une clé.</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>Le dossier est ouvert en lecture seule : rien n&apos;y est écrit et les connexions sont refusées. La clé se règle comme &quot;[UserAdmin] key&quot; dans %1 ; chaque ordinateur qui partage le dossier a besoin de la clé du dossier à cet endroit.</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>Les connexions sont refusées d&apos;ici là.</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>Le dossier %1 est scellé sous une clé.</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>Vérification de la piste d&apos;audit...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>Le point %1 de la table RTD est hors plage (référence 0 à 655.35, valeur de l&apos;enregistreur 0 à 65535).</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>Les dates d&apos;étalonnage doivent être comprises entre 2000 et 2255.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; est hors des années qu&apos;un enregistreur peut conserver (2000 à 2255)</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; n&apos;est pas une date (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; n&apos;est pas une date (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>il ne contient aucun étalonnage</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>il se termine au milieu d&apos;une ligne</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>c&apos;est l&apos;étalonnage de &quot;%1&quot;, pas de %2</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; est trop grand pour l&apos;enregistreur</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; est trop petit pour l&apos;enregistreur : il serait enregistré comme 0</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 est en dehors de %3 à %4</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de mission :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Missions restantes :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie :</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Nombre de mesures :</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>TH :</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H :</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B :</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>TB :</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température maximale :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température minimale :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée de la mission :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moyenne :</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Temps dans les limites :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinétique moyenne :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marqueurs actifs :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration d&apos;exactitude</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
</context>
<context>
    <name>GraphScaling</name>
    <message>
        <source>Max. #%1</source>
        <comment>the fullest histogram bar</comment>
        <translation>Max. #%1</translation>
    </message>
</context>
<context>
    <name>LoggerState</name>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Arrêté, prêt à redémarrer</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>en attente de démarrage</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>En enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (fichier)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Mettre à jour les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Mission en cours</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Missions max. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Décalage temp.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prochain étalonnage :</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Décalage hum.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Nb réinit.</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuration / Alarmes</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutif</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Très haut</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalle de mesure</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Arrêt auto</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Démarrage manuel avec délai</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Démarrage auto par temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>avec délai</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Bouton d&apos;arrêt actif</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Redémarrage manuel actif</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED à la demande</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD toujours allumé</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration d&apos;exactitude</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>WYN actif</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Réinit. manuelle des alarmes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Ajouter / modifier texte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Réévaluation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Appliquer à tous</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Enregistrer et actualiser les données</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrer</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Sans confirmation</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilisateur / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères, dont au moins 1 chiffre et 1 majuscule.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Matricule (1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Expiration du compte :</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Niveau d&apos;accès :</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Consultation</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Actif ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Expiration mot de passe (jours) :</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Après expiration du mot de passe, le compte peut être débloqué par :</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Ajouter un message à la piste d&apos;audit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Délai avant déconnexion (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Piste d&apos;audit</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Production par lot</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Dossier de production</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Lecteur de codes-barres actif</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arrêter l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Enregistrer PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Enregistrer le PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Vérifier version firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Nb mes. min</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Vérifier nb réinit.</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Lire capteur (min/max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Vérifier date et heure &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Éteindre l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Effacer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Récupérer l&apos;étalonnage du serveur</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. desc. #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Position étal.</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col :</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Ligne :</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv. :</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Double vérification</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Vérifier l&apos;historique</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajust. actif</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Points d&apos;étalonnage (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Eff.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Lire, définir &amp; configurer</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Nb points :</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informations d&apos;étalonnage</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Rapport PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Lancer le processus d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synchroniser les courbes réf. et enregistreur</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Premier étalonnage</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>État initial</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>EI</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>État final</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>EF</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>Dossier vMD :</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Fichier réf. T :</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Fichier réf. H :</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Dossier PDF :</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilité +/-(°C) :</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Nb points :</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exactitude +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Hum. Tmin/Tmax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Déf.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Ajust</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Enceinte</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Table de correction de l&apos;enceinte</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Emplacement de référence</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Passer l&apos;enregistreur en mode admin.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Passer l&apos;enregistreur en mode utilisateur.</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Reconnectez l&apos;enregistreur pour actualiser les données.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Dossier hum. :</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Dossier temp. :</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Dossier final :</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>Déclaration depuis PMD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Déclaration pour un lot</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Déclarations par lot</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Créer le PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Lire CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synchro heure</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Lire depuis config.</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Vérifier CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Créer la déclaration</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Rapport thermique</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Enregistrer tous les fichiers</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>Actualiser PMD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Vérifier mise à jour</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synchro RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Enregistreurs / Fichiers</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Mode récupération</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Réévaluer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>débogage</translation>
    </message>
    <message>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <source>Create new p1Lcd file</source>
        <translation>Créer un nouveau fichier p1Lcd</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>Créer un nouveau fichier p2</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Charger un modèle</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Enregistrer en texte</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Enregistrer le fichier texte</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Enregistrer en Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Enregistrer le fichier Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Rilo</source>
        <translation>Rilo</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Fermer ce fichier</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fermer tous les fichiers</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programmer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Récupérer les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>p1LcdRi</source>
        <translation>p1LcdRi</translation>
    </message>
    <message>
        <source>p1Ri</source>
        <translation>p1Ri</translation>
    </message>
    <message>
        <source>p1LcdRiH</source>
        <translation>p1LcdRiH</translation>
    </message>
    <message>
        <source>p1RiH</source>
        <translation>p1RiH</translation>
    </message>
    <message>
        <source>p1</source>
        <translation>p1</translation>
    </message>
    <message>
        <source>Create new p1 file</source>
        <translation>Créer un nouveau fichier p1</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Activer tous les ajustements d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Désactiver tous les ajustements d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Activer « Premier étalonnage » pour tous</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Désactiver « Premier étalonnage » pour tous</translation>
    </message>
    <message>
        <source>p1LcdRiE</source>
        <translation>p1LcdRiE</translation>
    </message>
    <message>
        <source>p1LcdRiEL</source>
        <translation>p1LcdRiEL</translation>
    </message>
    <message>
        <source>VintorSu</source>
        <translation>VintorSu</translation>
    </message>
    <message>
        <source>VintorRi</source>
        <translation>VintorRi</translation>
    </message>
    <message>
        <source>Rilo11</source>
        <translation>Rilo11</translation>
    </message>
    <message>
        <source>Rilo36</source>
        <translation>Rilo36</translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation>Récupérer l&apos;étalonnage depuis le cloud</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Ouvrir un fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Onglet Production</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exporter le lot en Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exporter le lot en texte</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exporter le lot en PDF</translation>
    </message>
    <message>
        <source>VintorRiTH</source>
        <translation>VintorRiTH</translation>
    </message>
    <message>
        <source>VintorR</source>
        <translation>VintorR</translation>
    </message>
    <message>
        <source>VintorRTH</source>
        <translation>VintorRTH</translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation>Sauvegarde utilisateurs / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restauration utilisateurs / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Activer « État initial » pour tous</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Désactiver « État initial » pour tous</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Activer « État final » pour tous</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Désactiver « État final » pour tous</translation>
    </message>
    <message>
        <source>VintorRE</source>
        <translation>VintorRE</translation>
    </message>
    <message>
        <source>p1RiV5</source>
        <translation>p1RiV5</translation>
    </message>
    <message>
        <source>p1RiHV5</source>
        <translation>p1RiHV5</translation>
    </message>
    <message>
        <source>p1LcdRiC RTD</source>
        <translation>p1LcdRiC RTD</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>Le nouveau mot de passe doit différer des mots de passe précédents.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Délai de déconnexion modifié : %1 min</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Plus aucun trajet disponible.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. amb.</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Effacement de l&apos;étalonnage de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Enregistreur de données</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Récupération du fichier d&apos;étalonnage depuis le serveur : </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>Étalonnage non défini : </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Écriture de l&apos;étalonnage dans l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Récupération des dates d&apos;étalonnage : </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Ouvrir des fichiers d&apos;étalonnage</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Les nouveaux coefficients d&apos;étalonnage seront transférés dans l&apos;enregistreur lors de la prochaine configuration.</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>Étalonnage enregistré : </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Le fichier d&apos;étalonnage n&apos;a pas pu être écrit dans « %1 ».</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Dossier d&apos;étalonnage de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Dossier PDF du rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Ouvrir un fichier d&apos;étalonnage de référence</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Rapport d&apos;étalonnage auto : arrêté !</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Vous n&apos;êtes pas autorisé à configurer des enregistreurs.</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>Vous n&apos;êtes pas autorisé à ouvrir ou fermer des fichiers de données.</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>Vous n&apos;êtes pas autorisé à modifier les préférences.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Seul un administrateur peut faire cela.</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Saisissez d&apos;abord le mot de passe de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Rien n&apos;est écrit sur l&apos;enregistreur %1 : %2.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Échec de la configuration, enregistreur : </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>L&apos;onglet de configuration affiche un autre enregistreur : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas pu être créé : rien n&apos;a été écrit dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Le modèle PDF de l&apos;enregistreur n&apos;a pas pu être préparé : rien n&apos;a été écrit dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>L&apos;heure de démarrage automatique est dépassée.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>L&apos;heure d&apos;arrêt automatique est dépassée.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configuration de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Configuration mémorisée, rien n&apos;a été écrit dans un enregistreur : </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Prêt, veuillez déconnecter l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Attention : vous avez choisi des options de démarrage qui peuvent intervenir après l&apos;heure d&apos;arrêt automatique, laquelle met fin à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Le modèle sélectionné ne correspond pas à l&apos;appareil actuel : </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>Le modèle n&apos;a pas pu être lu : </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Ce dossier principal n&apos;existe pas : </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>Le firmware ne peut être mis à jour que sur un enregistreur connecté.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Afficher le titre</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Afficher les légendes</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Afficher le tableau des statistiques</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturer le graphique</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Régler la plage du graphique sur le PDF de température</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Régler la plage du graphique sur le PDF d&apos;humidité</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Définir le début du rapport</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Définir la fin du rapport</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copier le graphique dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Non enregistré : </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Rien n&apos;a été copié : %1 n&apos;a pas été créé (Créer le PDF).</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>Rien n&apos;a été copié : </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>Vous n&apos;êtes pas autorisé à ouvrir des fichiers de données.</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>Ce fichier n&apos;a pas pu être ouvert :</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>Ces fichiers n&apos;ont pas pu être ouverts :</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>Ce n&apos;est pas un fichier de données : son nom ne se termine pas par .pmd.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Il ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>Ce n&apos;est pas le fichier de données d&apos;un modèle d&apos;enregistreur que ce programme lit.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Son contenu est endommagé ou incomplet.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>Vous n&apos;êtes pas autorisé à modifier les paramètres de production.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Dossier principal</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>Vous n&apos;êtes pas autorisé à enregistrer ou exporter des fichiers de données.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Enregistré :</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Enregistrer le fichier sous...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Fichiers texte (*.txt);;Fichiers Excel (*.csv);;Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>L&apos;enregistrement a été fermé entre-temps ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Rien n&apos;a été écrit : le nom doit se terminer par .pmd, .txt, .csv ou .pdf.</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>Le dossier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>Le fichier est en lecture seule : %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>Impossible d&apos;écrire dans le dossier : %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>Le fichier PDF n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>L&apos;enregistrement n&apos;est plus ouvert.</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Il n&apos;existe pas de rapport PDF pour ce type d&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>L&apos;enregistrement ne contient aucune donnée pour un rapport.</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>Impossible de former un nom de fichier dans le dossier.</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Enregistreurs sélectionnés d&apos;un autre modèle, exclus du rapport : %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1 : aucun fichier de données à côté duquel écrire</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Annulé après %1 rapports sur %2 ; les autres n&apos;ont pas été écrits.</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>Ces fichiers n&apos;ont pas pu être écrits :</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>Trop d&apos;échecs de connexion. Veuillez patienter %1 s avant le prochain essai.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utilisateur : %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Le fichier des utilisateurs %1 n&apos;a pas pu être écrit. Le nouveau mot de passe n&apos;est valable que jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attention !

Mot de passe incorrect, veuillez réessayer...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>Le fichier des utilisateurs %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Piste d&apos;audit du %1 : intacte, entrées : %2.</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Piste d&apos;audit du %1 : ROMPUE à partir de l&apos;entrée %2. Elle a été modifiée en dehors du programme ; restaurez-la depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Piste d&apos;audit du %1 : fichier ancien sans protection contre la falsification.</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>Piste d&apos;audit du %1 : aucune entrée.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ce nom d&apos;utilisateur est déjà pris : </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>Ce matricule est déjà attribué : %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Dossier de restauration</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Dossier de destination de la sauvegarde</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Sauvegarde effectuée.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Succès</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Échec de la sauvegarde.
Erreur</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Échec de la restauration.
Erreur</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Restauration effectuée.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Succès
Redémarrez l&apos;application...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Réévaluation : %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Les enregistreurs, fichiers de données, graphiques, rapports et la configuration fonctionnent tous sans lui. La page du fabricant, la recherche de mises à jour, l&apos;échange d&apos;étalonnage et le téléchargement de firmware ont besoin de son adresse.</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>L&apos;adresse se règle dans ce fichier, sous [Server] ; le programme la lit au démarrage :</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>La pile de l&apos;enregistreur est trop faible pour le configurer.</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>L&apos;enregistreur n&apos;a plus de trajet à enregistrer.</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Choisissez d&apos;abord comment l&apos;enregistreur démarre : « %1 », « %2 » ou « %3 ».</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>Cliquez d&apos;abord sur un bouton de modèle.</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>Ce bouton de modèle est déjà activé.</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>Ce bouton de modèle est déjà désactivé.</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Sélectionnez un seul enregistrement : sa fenêtre de réévaluation est alors appliquée à tous les enregistrements ouverts.</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>Saisissez d&apos;abord l&apos;ID d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Choisissez d&apos;abord un dossier existant pour les rapports PDF.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>Un rapport est encore en cours d&apos;écriture : attendez qu&apos;il soit terminé ou annulez-le.</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>Cet enregistrement est un fichier de données, pas un enregistreur : seul un enregistreur connecté peut être configuré.</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>Ce nouvel enregistrement n&apos;est pas un enregistreur : seul un enregistreur connecté peut être configuré.</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>L&apos;enregistreur va être configuré.
Toutes les données de la mémoire de l&apos;enregistreur seront effacées. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>L&apos;enregistrement du numéro de série %1 n&apos;est pas un enregistreur connecté : rien n&apos;est écrit.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>Les préférences n&apos;ont pas pu être enregistrées dans %1 :
%2
Les modifications faites maintenant seront perdues au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>Fichiers d&apos;étalonnage fusionnés non écrits :</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>Sceller le fichier des utilisateurs maintenant ?</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>Le fichier des utilisateurs %1 n&apos;a pas pu être scellé.</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>Des jours rompus de la piste d&apos;audit ont été remplacés ; chacun est conservé à côté sous un nom finissant par &quot;.broken-&quot; et l&apos;heure de la restauration : %1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>Ces jours de la piste d&apos;audit sont encore rompus ou manquants : %1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Redémarrez l&apos;application...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>Piste d&apos;audit de tous les jours (%1) : intacte.</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>Piste d&apos;audit de tous les jours (%1) : jours rompus : %2 ; jours manquants : %3. Restaurez-les depuis une sauvegarde (Restauration utilisateurs / admin).</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>La piste d&apos;audit n&apos;a pas pu être écrite ; ceci n&apos;y est donc pas consigné :</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>La piste d&apos;audit n&apos;a pas pu être écrite ; ceci n&apos;a donc pas été fait :</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>Son en-tête nomme un enregistreur d&apos;un autre modèle que son octet de modèle : il n&apos;est lu comme aucun des deux.</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>Son en-tête ne donne aucune heure valide à ses mesures : le début n&apos;est pas une date ou l&apos;intervalle vaut 0.</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>Il est plus court qu&apos;une configuration p2 (%1 octets).</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>Le dossier conserve une copie de son fichier des utilisateurs le plus récent (génération %1). La restaurer avec le nom et le mot de passe que vous venez de saisir ? Choisissez Non pour restaurer plutôt depuis un dossier de sauvegarde.</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>Son marqueur appartient à une autre famille d&apos;enregistreurs que son octet de modèle : il n&apos;est lu comme aucun des deux.</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>Aucun enregistrement n&apos;est sélectionné : le rapport ne montrerait rien.</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>Rien n&apos;est ouvert : il n&apos;y a aucun enregistrement à sauvegarder ou à exporter.</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>Une configuration p2 ne contient aucune mesure : elle n&apos;est ni sauvegardée ni exportée comme fichier de données.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>La commande n&apos;a pas pu être écrite dans l&apos;enregistreur %1</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>La déconnexion de %1 a fermé ce qui était encore ouvert : %2. Ce qui n&apos;y avait pas été enregistré a été abandonné.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>Mot de passe de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>Bouton de modèle</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>Le fichier des utilisateurs de la sauvegarde est plus ancien que le plus récent du dossier, qui a été conservé ; les jours de la piste d&apos;audit proviennent de la sauvegarde.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>Le %1, %2 a restauré la gestion des utilisateurs depuis une sauvegarde (fichier des utilisateurs génération %3).</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>Annulé après %1 fichiers sur %2 ; les autres n&apos;ont pas été écrits.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 « %2 » : %3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>Le rapport PDF propre à l&apos;enregistreur ne peut pas afficher ces lettres et imprime « ? » à leur place :

%1

Les textes restent tels que saisis, et les rapports de ce programme les affichent en entier. Configurer quand même l&apos;enregistreur avec ces textes ?</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>Aucun administrateur n&apos;existe encore dans %1. Connectez-vous en tant que &quot;admin&quot; avec un mot de passe vide, puis choisissez le mot de passe de l&apos;administrateur.</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>Le dossier %1 est déjà utilisé : connectez-vous en tant que l&apos;un de ses administrateurs pour activer la gestion des utilisateurs.</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>Cet ordinateur ouvre le dossier de la gestion des utilisateurs %1 pour la première fois : connectez-vous avec le nom et le mot de passe de l&apos;un de ses utilisateurs.</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>Fermer cette fenêtre laisse la gestion des utilisateurs désactivée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>Cette connexion a été refusée : aucun fichier des utilisateurs n&apos;existe encore dans %1, le seul utilisateur est donc &quot;admin&quot;, qui n&apos;a pas encore de mot de passe. Connectez-vous en tant que &quot;admin&quot; avec un mot de passe vide, puis choisissez son mot de passe.</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>Seul un administrateur peut activer la gestion des utilisateurs.</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>La gestion des utilisateurs reste désactivée : la connexion a été fermée avant que quiconque se soit connecté. Rien n&apos;est refusé, et rien n&apos;est écrit dans son dossier. Cochez &quot;21CFR partie 11&quot; dans les préférences pour la démarrer à nouveau.</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>La gestion des utilisateurs n&apos;est pas activée dans cette exécution du programme : personne n&apos;est connecté, donc personne n&apos;est déconnecté.</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>la génération %1 du fichier des utilisateurs est annulée, avec ce qu&apos;elle a modifié dans les utilisateurs.</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>les générations %1 à %2 du fichier des utilisateurs sont annulées, avec ce qu&apos;elles ont modifié dans les utilisateurs.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>Le %1, %2 a restauré la gestion des utilisateurs depuis une sauvegarde dont le fichier des utilisateurs (génération %3) est plus ancien que le plus récent connu (génération %4) : %5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Ouverture des fichiers...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>Il dépasse %1 Ko, bien plus que ce que contient un fichier de paramètres.</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>Une valeur sérialisée qu&apos;il contient annonce plus qu&apos;elle ne contient.</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>Il contient une valeur sérialisée d&apos;un type qu&apos;aucun fichier de paramètres ne contient.</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>Il contient des valeurs sérialisées imbriquées trop profondément.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Il ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Prêt : connectez un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Prêt : connectez un enregistreur...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Choisissez un modèle</translation>
    </message>
</context>
<context>
    <name>ValueFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of values</comment>
        <translation>%1 à %2</translation>
    </message>
</context>
</TS>
