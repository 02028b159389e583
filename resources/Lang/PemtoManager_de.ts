<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programmname</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 12.3.2026: Linux-Ausgabe + Standardwerte des LCD-Menüs behalten die gewählten Einträge + Korrektur der Prüfung der Passwortlänge&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 18.2.2026: Unterstützung für Firmware 4.24 + Unterstützung für Firmware 5.21 + Korrektur der Feuchteachse&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 26.1.2026: Validierungsbericht mit Mehrfachauswahl&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 4.1.2026: Unterstützung für Firmware 4.06 + Unterstützung für Firmware 1.07 + Einstellung der MKT-Aktivierungsenergie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 13.12.2025: Unterstützung für Firmware 3.07 + Korrektur der Sommerzeit in der Startzeit&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 20.11.2025: Korrektur der Uhrzeitprüfung + Sicherung und Wiederherstellung der Benutzerdaten + F0-Letalität im Bericht&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 29.10.2025: Vorlagentasten mit Bildern + Benutzerverwaltung mit Audit-Trail + automatische Abmeldung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 7.10.2025: Konfigurationsvorlagen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 15.9.2025: Wahl der PDF-Bereiche für p1LcdRi-Logger + Konfigurationsprofile&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 23.8.2025: Korrektur der Startverzögerung über einen Tag&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 1.8.2025: Beschreibung im PDF + LCD-Menü-Einstellungen für p1Lcd-Logger + Korrektur der Uhrzeitprüfung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 10.7.2025: Unterstützung für Firmware 5.17 + Korrektur der Sommerzeit in der Startzeit + Verzögerung der LCD-Starttaste&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 17.6.2025: Korrektur bei Loggern, die während des Auslesens entfernt werden + Unterstützung für Firmware 3.29 + Logger-Passwort&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 26.5.2025: Zeit im Sollbereich&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 4.5.2025: Alarmdauern in der Statistik&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 11.4.2025: Unterstützung für Firmware 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 20.3.2025: PDF-Bericht mit Datenliste&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 26.2.2025: Korrektur bei Loggern, die während des Auslesens entfernt werden + Startseite + TXT-Export&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 4.2.2025: Unterstützung für Firmware 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 12.1.2025: Korrektur bei Loggern, die während des Auslesens entfernt werden + Update-Prüfung + Korrektur der Position der Grafiklegende&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 21.12.2024: Korrektur leerer Aufzeichnungen + automatisches Speichern nach dem Auslesen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 29.11.2024: Korrektur leerer Aufzeichnungen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 6.11.2024: Unterstützung für Firmware 1.19 + Wahl der Zeitzone + Unterstützung für Firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 15.10.2024: Portugiesische Übersetzung + Unterstützung für Firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 23.9.2024: Unterstützung für Firmware 1.13 + niederländische Übersetzung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 31.8.2024: Korrektur des Dezimalzeichens in Exporten + Unterstützung für Firmware 2.08 + Korrektur der Uhrzeitprüfung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 9.8.2024: Polnische Übersetzung + dänische Übersetzung + Korrektur langer Beschreibungen im PDF&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 18.7.2024: Unterstützung für Firmware 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 25.6.2024: Chinesische und japanische PDF-Beschriftungen + Korrektur der Anzeige der Alarmverzögerung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 3.6.2024: Unterstützung für Firmware 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 12.5.2024: NanoK-Logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 20.4.2024: Unterstützung für Firmware 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 28.3.2024: Korrektur der maximalen Dauer + Vintor-Logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 6.3.2024: Unterstützung für Firmware 4.24 + Korrektur des Seitenumbruchs der Berichtstabelle + Unterstützung für Firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 13.2.2024: Korrektur der Feuchteachse&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 21.1.2024: Wd1-Serie + Unterstützung für Firmware 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 30.12.2023: Rilo-Logger + p2-Logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 8.12.2023: Korrektur der Statistik bei einem einzelnen Messwert&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 15.11.2023: Unterstützung für Firmware 3.13 + Unterstützung für Firmware 4.28 + Tuvo-Box-Logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 24.10.2023: Lichtkanal + Unterstützung für Firmware 1.29 + Kryo-Bereich&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 2.10.2023: Korrektur des Fälligkeitsdatums der Kalibrierung + Unterstützung für Firmware 4.18 + Unterstützung für Firmware 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 10.9.2023: Tabelle für RTD-Fühler&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 18.8.2023: Varianten mit externem Fühler + Korrektur des Seitenumbruchs der Berichtstabelle + Korrektur des Hinweises zur gespeicherten Datei&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 27.7.2023: Option „LCD immer an“ + Unterstützung für Firmware 6.02 + Unterstützung für Firmware 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 5.7.2023: Korrektur der Position der Grafiklegende + Korrektur langer Beschreibungen im PDF + Option Alarmton&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 12.6.2023: Option manueller Neustart + Korrektur der Statistik bei einem einzelnen Messwert&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 21.5.2023: Unterstützung für Firmware 3.15 + Option Stopptaste + Korrektur der Anzeige der Alarmverzögerung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 29.4.2023: Unterstützung für Firmware 1.25 + Start per Temperatur&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 6.4.2023: Transportmodus + Aufzeichnung im Ringspeicher&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 15.3.2023: Unterstützung für Firmware 6.08 + Korrektur des CSV-Trennzeichens&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 21.2.2023: Korrektur des CSV-Trennzeichens + Neubewertung über einen gewählten Zeitraum&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 29.1.2023: Korrektur der Statistik bei einem einzelnen Messwert + Farbdesigns der Grafik&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 7.1.2023: JPG-Export der Grafik + Unterstützung für Firmware 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 16.12.2022: Unterstützung für Firmware 3.13 + Fadenkreuz und Zoom in der Grafik + Unterstützung für Firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 24.11.2022: Korrektur der Überprüfung nach der Konfiguration + Markierungen in der Grafik + Korrektur des Batteriestands bei alter Firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 1.11.2022: Anmerkungen in der Grafik + Unterstützung für Firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10.10.2022: Jährliches Produktionsprotokoll + Firmware-Update vom Server + Firmware-Verlauf&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 18.9.2022: Korrektur des Batteriestands bei alter Firmware + Korrektur der Passwortabfrage&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 26.8.2022: Korrektur der Position der Grafiklegende + Unterstützung für Firmware 4.18 + Korrektur des CSV-Trennzeichens&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 4.8.2022: Korrektur leerer Aufzeichnungen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 13.7.2022: Kalibrierung mit bis zu sieben Punkten + Feuchtekalibrierung + Unterstützung für Firmware 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 20.6.2022: Zusammenführen von Kalibrierungen + Kalibriertermine vom Server&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 29.5.2022: Qualitätsbericht&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 7.5.2022: Unterstützung für Firmware 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 15.4.2022: Korrektur der Anzeige der Alarmverzögerung + Genauigkeitserklärung für ein Los + Wärmebehandlungsprotokoll&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 23.3.2022: Korrektur der Uhrzeitprüfung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 1.3.2022: Rohdaten-CSV-Datei zum Validierungsbericht&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 7.2.2022: F0-Letalität im Bericht + Einstellung der MKT-Aktivierungsenergie + Validierungsbericht mit Mehrfachauswahl&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 15.1.2022: Korrektur der Startverzögerung über einen Tag + Sicherung und Wiederherstellung der Benutzerdaten + Unterstützung für Firmware 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 24.12.2021: Unterstützung für Firmware 4.24 + Korrektur der Startverzögerung über einen Tag&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 2.12.2021: Korrektur langer Beschreibungen im PDF + Korrektur der Statistik bei einem einzelnen Messwert&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 9.11.2021: Automatische Abmeldung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 18.10.2021: Vorlagentasten mit Bildern + Benutzerverwaltung mit Audit-Trail&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 26.9.2021: Unterstützung für Firmware 1.21 + Konfigurationsvorlagen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 3.9.2021: Konfigurationsprofile + Korrektur des Seitenumbruchs der Berichtstabelle&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 12.8.2021: Wahl der PDF-Bereiche für p1LcdRi-Logger + Korrektur der maximalen Dauer&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 21.7.2021: LCD-Menü-Einstellungen für p1Lcd-Logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 29.6.2021: Beschreibung im PDF + Korrektur der Fahrenheit-Grenzwerte + Unterstützung für Firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6.6.2021: Verzögerung der LCD-Starttaste + Unterstützung für Firmware 3.07 + Korrektur der Statistik bei einem einzelnen Messwert&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 15.5.2021: Korrektur der Anzeige der Alarmverzögerung + Logger-Passwort&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 23.4.2021: Korrektur des Fälligkeitsdatums der Kalibrierung + Zeit im Sollbereich&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 31.3.2021: Korrektur der Position der Grafiklegende + Korrektur des Fälligkeitsdatums der Kalibrierung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 9.3.2021: Alarmdauern in der Statistik&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 15.2.2021: TXT-Export + PDF-Bericht mit Datenliste&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 23.1.2021: Korrektur der Uhrzeitprüfung + Unterstützung für Firmware 3.13 + Unterstützung für Firmware 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1.1.2021: Startseite + Unterstützung für Firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 10.12.2020: Unterstützung für Firmware 4.00 + Korrektur der Passwortabfrage + Korrektur des Seitenumbruchs der Berichtstabelle&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 18.11.2020: Unterstützung für Firmware 5.05 + Unterstützung für Firmware 6.14 + Update-Prüfung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 26.10.2020: Korrektur des Batteriestands bei alter Firmware + Wahl der Zeitzone + automatisches Speichern nach dem Auslesen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 4.10.2020: Niederländische Übersetzung + portugiesische Übersetzung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 12.9.2020: Dänische Übersetzung + Korrektur bei Loggern, die während des Auslesens entfernt werden&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 20.8.2020: Chinesische und japanische PDF-Beschriftungen + polnische Übersetzung + Unterstützung für Firmware 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 29.7.2020: Vintor-Logger + nanoK-Logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7.7.2020: Unterstützung für Firmware 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 14.6.2020: Korrektur der Passwortabfrage + Wd1-Serie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 23.5.2020: P2-Logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 1.5.2020: Korrektur langer Beschreibungen im PDF + Korrektur der Sommerzeit in der Startzeit&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 8.4.2020: Rilo-Logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 17.3.2020: Kryo-Bereich + Tuvo-Box-Logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 24.2.2020: Lichtkanal + Korrektur der Anzeige der Alarmverzögerung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2.2.2020: Korrektur des Batteriestands bei alter Firmware + Unterstützung für Firmware 1.21 + Korrektur des Dezimalzeichens in Exporten&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 10.1.2020: Korrektur der Fahrenheit-Grenzwerte + Tabelle für RTD-Fühler + Unterstützung für Firmware 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 19.12.2019: Varianten mit externem Fühler + Korrektur des CSV-Trennzeichens&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 27.11.2019: Option „LCD immer an“&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 4.11.2019: Korrektur des Seitenumbruchs der Berichtstabelle&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 13.10.2019: Option Alarmton&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 21.9.2019: Korrektur des Seitenumbruchs der Berichtstabelle + Korrektur der Uhrzeitprüfung + Unterstützung für Firmware 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 29.8.2019: Korrektur langer Beschreibungen im PDF + Option manueller Neustart + Korrektur des Seitenumbruchs der Berichtstabelle&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 7.8.2019: Start per Temperatur + Unterstützung für Firmware 4.12 + Option Stopptaste&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 16.7.2019: Korrektur der Passwortabfrage&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 24.6.2019: Aufzeichnung im Ringspeicher&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 1.6.2019: Transportmodus + Unterstützung für Firmware 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 10.5.2019: Neubewertung über einen gewählten Zeitraum&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 18.4.2019: Korrektur der Uhrzeitprüfung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 26.3.2019: JPG-Export der Grafik + Farbdesigns der Grafik&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 4.3.2019: Fadenkreuz und Zoom in der Grafik&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 10.2.2019: Firmware-Verlauf + Anmerkungen in der Grafik + Markierungen in der Grafik&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 18.1.2019: Firmware-Update vom Server + Unterstützung für Firmware 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 27.12.2018: Jährliches Produktionsprotokoll&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 5.12.2018: Korrektur der Überprüfung nach der Konfiguration&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 12.11.2018: Kalibriertermine vom Server + Kalibrierung mit bis zu sieben Punkten + Feuchtekalibrierung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 21.10.2018: Zusammenführen von Kalibrierungen + Korrektur des Batteriestands bei alter Firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 29.9.2018: Qualitätsbericht + Korrektur des Dezimalzeichens in Exporten + Korrektur der maximalen Dauer&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 7.9.2018: Genauigkeitserklärung für ein Los + Unterstützung für Firmware 5.27 + Wärmebehandlungsprotokoll&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 15.8.2018: Unterstützung für Firmware 2.04 + Rohdaten-CSV-Datei zum Validierungsbericht&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 24.7.2018: Korrektur langer Beschreibungen im PDF + Korrektur der maximalen Dauer&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 2.7.2018: Validierungsbericht mit Mehrfachauswahl&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 9.6.2018: Korrektur der Passwortabfrage + Unterstützung für Firmware 3.07 + Einstellung der MKT-Aktivierungsenergie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 18.5.2018: Korrektur des Hinweises zur gespeicherten Datei&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 26.4.2018: F0-Letalität im Bericht&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 3.4.2018: Automatische Abmeldung + Sicherung und Wiederherstellung der Benutzerdaten&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 12.3.2018: Benutzerverwaltung mit Audit-Trail&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 18.2.2018: Korrektur bei Loggern, die während des Auslesens entfernt werden&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 27.1.2018: Unterstützung für Firmware 5.13 + Vorlagentasten mit Bildern + Korrektur bei Loggern, die während des Auslesens entfernt werden&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 4.1.2018: Konfigurationsvorlagen + Korrektur bei Loggern, die während des Auslesens entfernt werden&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 13.12.2017: Korrektur der Passwortabfrage + Konfigurationsprofile&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 21.11.2017: Korrektur des Batteriestands bei alter Firmware + Korrektur der Anzeige der Alarmverzögerung&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 29.10.2017: Wahl der PDF-Bereiche für p1LcdRi-Logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 7.10.2017: LCD-Menü-Einstellungen für p1Lcd-Logger + Unterstützung für Firmware 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Geschrieben und gepflegt vom PemtoManager-Entwicklungsteam</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>CAppConfig</name>
    <message>
        <source>The configuration file %1 is not used: %2 The server, the cipher key and the user administration key it sets are not known until it is put right.</source>
        <translation>Die Konfigurationsdatei %1 wird nicht verwendet: %2 Der Server, der Chiffrierschlüssel und der Schlüssel der Benutzerverwaltung, die sie festlegt, sind unbekannt, bis sie berichtigt ist.</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>In %1 ausgelassene Kammer-Nachschlagetabellen: %2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>Die Kammer-Nachschlagetabellen %1 werden abgelehnt: %2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Überprüfung fehlgeschlagen, Logger: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguration fehlgeschlagen, Logger: </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>der Logger hat auf den Uhrbefehl nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>der Logger hat eine Uhrzeit gemeldet, die sich nicht lesen lässt</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>die Uhr des Loggers geht %1 s vor</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>die Uhr des Loggers geht %1 s nach</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>die Datendatei konnte nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>Kopfbyte %1 weicht vom Geschriebenen ab</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>das PDF des Loggers weicht vom geschriebenen ab</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>der Uhrbefehl konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>das PDF des Loggers konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>die Datendatei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Logger wird überprüft: </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>die Befehle, die die Konfiguration starten, konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>kein Logger, der zurückgelesen wird</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>das Laufwerk des Loggers ist nicht da (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>seine Datendatei ist nicht mehr auf dem Laufwerk: %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>die Datendatei auf dem Laufwerk gehört nicht zu diesem Logger: %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>Konfiguration nicht überprüft, Logger: </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>sein Laufwerk „%1“ (%2) ist während der Konfiguration verschwunden</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>das PDF des Loggers konnte nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 endet vor Byte %2 des Geschriebenen</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 enthält mehr Bytes als geschrieben wurden, ab Byte %2</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 liest Byte %2 als %3 zurück, wo %4 geschrieben wurde</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Der Server antwortete: %1 %2.</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>Die Antwort ist größer als die %1 kB, die eine solche Antwort haben darf.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>Der Server hat die Anfrage an %1 weitergeleitet, das nicht der konfigurierte Server ist: Der Weiterleitung wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>Der Server hat die Anfrage %1-mal weitergeleitet, ohne sie zu beantworten (zuletzt an %2): eine Weiterleitungsschleife, der nicht weiter gefolgt wird.</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>Der Server hat seine Antwort in einer Kodierung gesendet, die nicht angefragt war (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>Die komprimierte Antwort des Servers kann nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>the shared settings folder %1 cannot be reached</source>
        <translation>der freigegebene Einstellungsordner %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>sie wird abgelehnt (%1); die gemeinsamen Einstellungen wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>Die Einstellungsdatei %1 wurde nicht gelesen und als %2 beiseitegelegt: %3 Das Programm startet mit seinen Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2 Sie konnte auch nicht beiseitegelegt werden; verschieben Sie sie und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>Die gemeinsame Einstellungsdatei %1 wird nicht verwendet: %2 Es werden die eigenen Einstellungen dieses Computers verwendet.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Es wurde keine Datei gewählt.</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>Die Kalibrierdatei %1 wird abgelehnt: %2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>Sie enthält keine Einstellungen dieses Programms (kein &quot;appVersion&quot; unter [Settings]).</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>Es ist eine symbolische Verknüpfung, keine Datei.</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>Sie ist größer als %1 kB, weit mehr, als eine solche Datei enthält.</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>nur %1 von %2 Bytes wurden auf den Datenträger geschrieben</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>eine Änderung liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>der Wert von %1 würde nicht so zurückgelesen, wie er ist</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loggertyp:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Aktuelle Firmware-Version:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Neue Firmware-Datei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Neue Firmware-Version:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Firmware prüfen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>Dieser Logger nimmt keine Firmware-Datei an.</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>Die Firmware-Datei kann für diesen Logger nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>Die Daten des Loggers werden in %1 gesichert</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Firmware-Update vorbereiten</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Update abgeschlossen...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>Der Logger hat nicht innerhalb von %1 s geantwortet.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Warten auf Neustart des Loggers...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>An seiner Stelle wurde ein anderer Logger angeschlossen: Es wurde nichts darauf geschrieben.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Firmware wird übertragen...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Logger wird neu konfiguriert...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>An seiner Stelle wurde ein anderer Logger angeschlossen: Es wurde nichts konfiguriert.</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>Der Logger ist nicht verbunden.</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>Die Firmware-Datei enthält keine Version.</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>Aus der Seriennummer des Loggers lässt sich kein Dateiname für die Sicherungskopie bilden.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>Die Daten des Loggers konnten nicht in %1 gesichert werden: Es wurde nichts auf den Logger geschrieben.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Firmware übertragen</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Logger neu starten</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>Die Firmware konnte nicht auf den Logger geschrieben werden.</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>Der Logger meldet sich ohne die neue Firmware zurück: Es wurde nichts konfiguriert.</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>Die Sicherungskopie konnte nicht gelesen werden: Es wurde nichts konfiguriert.</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>Der Logger enthält nicht die geschriebene Konfiguration.</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>Die Konfiguration konnte nicht auf den Logger geschrieben werden.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>Die Firmware-Liste des Servers nennt keine Firmware-Datei.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>Die Firmware-Datei %1 des Servers ist nicht für diesen Logger.</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmware-Update... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>Die Update-Anforderung konnte nicht auf den Logger geschrieben werden</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>Der Uhrzeitbefehl konnte nicht auf den Logger geschrieben werden</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>Die Firmware konnte nicht auf den Logger geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>keine Datensatzmarke &apos;:&apos;</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>keine Hexadezimalziffer</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>Datensatz zu kurz</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>Datensatzlänge passt nicht zu seiner Byteanzahl</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>Prüfsumme des Datensatzes falsch</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>Firmware-Datei, Zeile %1: %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>Daten nach dem Ende-Datensatz</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>erweiterter Adressdatensatz ohne zwei Datenbytes</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>Firmware-Datei: Der Ende-Datensatz fehlt</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Firmware-Datei: Die letzte Zeile ist nicht der Ende-Datensatz %1</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Die Firmware-Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Die Firmware-Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>Die Firmware-Datei %1 ist zu groß</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Das Firmware-Abbild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>Das Firmware-Abbild hat %1 Bytes; dieser Logger benötigt %2</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>Das Firmware-Abbild ist beschädigt (Prüfwort bei %1 falsch)</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>Dieses Loggermodell nimmt kein Firmware-Abbild an</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>Die Firmware-Datei %1 ist zu groß für diesen Logger</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 ist keine Firmware-Datei (*.hex, *.pmf)</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>Die Firmware ist für Hardware-Version %1; dieser Logger hat Hardware-Version %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>Die Firmware-Datei %1 ist nach Version %2 benannt, enthält aber Version %3</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 benennt kein Firmware-Abbild eines Loggermodells und einer Version</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>Die Firmware-Datei %1 ist nicht für diesen Logger: Der Name einer %2-Firmware-Datei beginnt mit &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 ist nicht die Datendatei dieses Loggers</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>Firmware für Hardware-Version %1 passt nicht zu diesem Logger (Hardware-Version %2)</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>Das Firmware-Abbild ist für Hardware-Version %1, nicht %2</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>Die Firmware-Übertragung konnte dem Logger nicht angekündigt werden</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>Der Logger wurde nicht angewiesen, die neue Firmware zu übernehmen</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>Das Schreiben der Firmware auf den Logger ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>Die Sperrdatei %1 wird seit %2 von einem anderen Programm gehalten.</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>Die Sperrdatei %1 wird seit %5 von %2 auf dem Computer %3 (Prozess %4) gehalten.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>Die Sperrdatei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Die Sperrdatei %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>sie enthält keine Sperre</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>PemtoManager läuft bereits.</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>Es öffnet %1.</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>Es konnte nicht gebeten werden, %1 zu öffnen.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Achten Sie darauf, die richtige lokale Zeitzone zu wählen.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Die Zeitzone ändern Sie unter „Einstellungen“</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-Menü</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Messwerte</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serien-Nr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / Stopp</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-Optionen</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarme anzeigen</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./Feuchte abwechselnd</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Feuchte groß / Temp. klein</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Temp. anzeigen/30s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-Bereiche</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Max / Min setzen</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>sein Laufwerk (%1) ist verschwunden</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>sein Laufwerk „%1“ (%2) ist verschwunden</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Die Logger-PDF-Vorlage %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 ist keine PDF-Datei.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>Die Logger-PDF-Vorlage %1 ist zu groß: Der Logger kann nicht alle ihre Felder adressieren.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>Die Logger-PDF-Vorlage %1 enthält nicht maskierte Zeichen; ihre Größe kann nicht erhalten bleiben.</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Die Logger-PDF-Vorlage %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>Sie ist zu groß für die Datendatei eines Loggers (mehr als %1 MB).</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>Sie ist kürzer als der Kopf einer Logger-Datei.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>Die Vorlage %1 wurde für einen Logger &quot;%2&quot; erstellt; dieser Logger ist ein &quot;%3&quot;. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>Die Vorlage %1 wurde für einen Logger &quot;%2&quot; mit anderen Sensoren oder einer anderen Speichergröße als dieser erstellt. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Die Vorlage konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Der Ordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>Im Basisordner konnte kein Dateiname gebildet werden.</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Dateien wurden erfolgreich gespeichert:</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Logger neu laden: </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>Sie beginnt nicht wie die Datendateien dieses Loggers.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Der Inhalt ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>Die Datendatei %1 des Loggers wird nicht gelesen: %2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>Die automatische Speicherung konnte diese Dateien nicht schreiben:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort setzen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>Der Logger kann dieses Passwort nicht speichern: Verwenden Sie Latin-1-Zeichen außer ÿ</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maximale Passwortlänge: 16 Zeichen</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Dieser Logger / diese Datei ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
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
        <translation>EL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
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
        <translation>EH</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Zeit/Datum (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Messwerte</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>Die PDF-Vorlage des Loggers wurde nicht geschrieben: %1 „%2“ enthält „%3“, was der Logger für eines seiner eigenen Felder halten würde.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>Die PDF-Vorlage des Loggers wurde nicht geschrieben: %1 kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>Die PDF-Vorlage des Loggers wurde nicht geschrieben: kein p1Lcd-Logger.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Einweg Int.Temp.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Software-Version:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Transportdauer (konf.):</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-Einheit:</translation>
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
        <translation>Temp.-Bereich:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Messintervall:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter nicht gesetzt</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoppzeit:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Konfiguriert von:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Konfiguriert am:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Übersicht / Statistik</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>Die PDF-Vorlage des Loggers wurde nicht geschrieben: Die PDF-Bibliothek konnte kein Dokument beginnen.</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Technische Daten &amp; Konfiguration</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarme (Zeit über / unter Alarmgrenzen)</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser p1Lcd mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Dieser p1Lcd mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Kalibrierkammer von Pemto kalibriert.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>Die PDF-Vorlage des Loggers wurde nicht geschrieben: %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Dieser p1Ri mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Kalibrierkammer von Pemto kalibriert.</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser p1HT mit einer Genauigkeit von +/-0,2°C von -40°C bis +125°C (-40°F bis +257°F) und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser p1Ri mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Dieser p1RiH mit einer typ. Genauigkeit der relativen Feuchte von 1,8 %RH von 0 bis 100%RH, einer Ansprechzeit (T63%) von 4 s und einer Auflösung von 0,01 %RH.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>Die PDF-Vorlage des Loggers wurde nicht geschrieben: kein Tuvo-Logger.</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>Dieser p1Lcd mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Klimakammer von Pemto geprüft.</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Pemto Virus-Wärmebehandlungsprotokoll    Datei erstellt:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Qualitätsbericht                 Datei erstellt am:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Transportnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Verbleibende Transporte:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximaltemperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimaltemperatur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Transportdauer:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Durchschnittstemperatur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Zeit im Sollbereich:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Mittl. kinet. Temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet am:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Markierungen:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestoppt am:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Das verwendete Referenzgerät ist auf das National Institute of Standards and Technology rückführbar. Gerät:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Genauigkeitserklärung: </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Übersicht / Statistik         Datei erstellt am:</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser p1Lcd hat eine Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und eine Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Mehrweg Temp./Feuchte</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Mehrweg Ext.Temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Mehrweg Int.Temp.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Feuchte %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Dieser p1Lcd hat eine Genauigkeit von ±2,0%RH von 0%RH bis 90%RH.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Dieser p1Lcd hat eine Genauigkeit von ±0,3°C von -40°C bis +80°C.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>Die PDF-Vorlage des Loggers wurde nicht geschrieben: Die PDF-Bibliothek konnte keine Seite hinzufügen.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>Die PDF-Vorlage des Loggers wurde nicht geschrieben: kein p1LcdRi-Logger.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Dieser p1Lcd hat eine Genauigkeit von ±0,2°C von -40°C bis +80°C und eine Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Dieser p1Lcd hat eine Genauigkeit von ±0,3°C von -40°C bis +130°C.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Feuchtebereich:</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Dieser p1Lcd mit einer Genauigkeit von +/-0,2°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Kalibrierkammer von Pemto kalibriert.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>Die PDF-Vorlage des Loggers wurde nicht geschrieben: kein p1Ri-Logger.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Mehrweg Hochtemp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Mehrweg Int.Temp./Feuchte</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Dieser p1Ri mit einer typ. Temperaturgenauigkeit von +/-0,2°C von -40°C bis +80°C (-40°F bis +176°F), einer Ansprechzeit (T63%) von 2 s und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser p1Ri hat eine Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und eine Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Dieser p1Lcd mit einer typ. Genauigkeit der relativen Feuchte von 1,8 %RH von 0 bis 100%RH, einer Ansprechzeit (T63%) von 4 s und einer Auflösung von 0,01 %RH.</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Mehrweg Smart Logger</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/Statistik</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Dieser Rilo mit einer Genauigkeit von +/-0,5°C bei -40°C bis -10°C, +/-0,3°C bei -10°C bis 80°C (+/-0,9°F bei -40°F bis 14°F, +/-0,6°F bei 14°F bis 176°F) und einer Auflösung von 0,01°C (°F) wurde in der Kalibrierkammer von Calvirex Recorders für Temperatur kalibriert.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maximalfeuchte:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimalfeuchte:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Durchschnittsfeuchte:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Zeichnet auf</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start-Timer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Messwerte erreicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stopp-Timer</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Außerh. Soll</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstrichen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Datei erstellt von:</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Keiner der ausgewählten Logger ist ein p1LcdRi-Logger mit einer Aufzeichnung.</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>Das Intervall des Referenzloggers beträgt 0 s, daher hat der Zyklus keine Schritte.</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Der Zyklus umfasst beim Intervall des Referenzloggers mehr als %1 Schritte: Die Aufzeichnungen liegen zu weit auseinander.</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>Die PDF-Bibliothek konnte den Bericht nicht beginnen.</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Dieser Bericht wurde mit folgendem Rohdatensatz erstellt:</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Zyklusbeginn:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Zyklusende:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Zyklusdauer:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Logger:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Höchstwert:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Tiefstwert:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Das verwendete Referenzgerät ist auf das National Institute of Standards and Technology rückführbar.</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Warme &amp; kalte Stellen</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Hohe &amp; niedrige Stellen</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Abgebrochen: Es wurde kein Bericht geschrieben, die vorhandenen Dateien bleiben unverändert.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Die Rohdatendatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>Die Rohdatendatei wurde abgebrochen; %1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Intern:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Extern:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Datum Zeit</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>r.F.%</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne Feuchte (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Internes Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Externe Temperatur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Feuchte (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Umgebungstemperatur (°C)</translation>
    </message>
</context>
<context>
    <name>CSecretStore</name>
    <message>
        <source>The protected store %1 is not used: %2 The credentials and keys kept there are not known, and none can be kept until it is put right.</source>
        <translation>Der geschützte Speicher %1 wird nicht verwendet: %2 Die dort gespeicherten Zugangsdaten und Schlüssel sind unbekannt, und bis er berichtigt ist, kann keiner gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>Es ist kein Server konfiguriert.</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>Die Adresse existiert auf dem Server nicht.</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>Die Anfrage konnte nicht verschlüsselt werden.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Update-Informationen auf dem Server nicht gefunden:</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>Serveranfrage fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>Neue Kalibrierkoeffizienten wurden heruntergeladen und werden bei der nächsten Konfiguration in den Rilo übertragen.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Das neue Kalibrierdatum ist: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Die nächste Kalibrierung ist fällig am: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibrierdatei auf dem Server nicht gefunden.</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>Die Datei vom Server ist zu groß: nicht gespeichert.</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Diese neue Version ist verfügbar: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Möchten Sie dieses Update installieren?</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Die Download-Seite konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Dieses Programm ist auf dem neuesten Stand: </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>Die Datei vom Server konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>es ist kein Logger ausgewählt</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>Die Kalibrierdatei vom Server für %1 wird abgelehnt: %2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>Die Datei vom Server ist kein Firmware-Abbild: nicht gespeichert (%1).</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>die Kalibrierdaten von %1</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>Senden der Kalibrierdaten von %1</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>Senden der Beschreibung von %1</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>die Firmware-Liste</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>das Firmware-Abbild %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>die Kalibrierkoeffizienten von %1</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>die Kalibrierdatei von %1</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>das Update-Programm</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>die Update-Informationen</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>die Anfrage der Art %1</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>mehr als %1 Anfragen zu diesem Logger innerhalb einer Minute; diese wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>Serveranfrage fehlgeschlagen: %1 (%2)</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>Der Server hat das für %1 Gesendete nicht angenommen: Er antwortete „%2“.</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>seine Antwort ist leer.</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>Die Kalibrierdaten vom Server für %1 werden abgelehnt: %2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>Die Antwort ist leer.</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>Die Antwort ist keine Kalibrierinformation.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Basisordner</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Unterordner nach:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Datum (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Dateiname nach Trennzeichen &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - die meisten Orte&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktuelle Zeit am gewählten Ort:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperatureinheit:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel-CSV-Trennzeichen:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-Dezimalzeichen:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-Aktivierungsenergie (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Verzög. Starttaste (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Auto-Update aus</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Vorlagentasten</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Kalibrier-Update</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Kal.-Termin-Update</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>Benutzer-Offset</translation>
    </message>
    <message>
        <source>WYN mode</source>
        <translation>WYN-Modus</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21 CFR Part 11</translation>
    </message>
    <message>
        <source>User Maintenance Mode</source>
        <translation>Benutzer-Wartungsmodus</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Bei Logger-Erkennung</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Tab wählen</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Datum und Uhrzeit an Dateinamen anhängen.</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>PMD speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Auto-Neuladen</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppelprüfung</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Farbe / Breite / Designs</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Kurve #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarm sehr hoch</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm hoch</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm niedrig</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm sehr niedrig</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiktabelle</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Legenden anzeigen</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Seriennr. (Multi-Link)</translation>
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
        <translation>Stil Linien</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stil gefüllt</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Datenoptionen:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Techn. Daten</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Ohne Farben</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Farbiger Text</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Farbiger Hintergrund</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-Link: Sync. nach Datum/Zeit</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-Link: Sync. ab 1. Messwert</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF-Farbe / Breite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF-Bereiche X &amp;&amp; Y</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Manueller Bereich</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Bereich aus Grafik</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X Start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X Ende</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y Max (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y Min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y Max (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y Min (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-Optionen.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Daten in die von diesem Programm erzeugten PDFs einfügen</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>MKT im Mehrfachauswahl-Bericht</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>PDF nach Erstellung öffnen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Rohdatenmodus</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=Justiert / Ext. T=Roh</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD immer an</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Kalibrierung vor Justierung (Kalibrierdatei im vMD-Pfad speichern)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Benutzer / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Pfad Benutzer-/Admin-Einstellungen</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokaler Rechner</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Netzwerkpfad</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert-Serveradresse</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert-FTP-Benutzername</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert-FTP-Passwort</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Profile bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Vorlagendatei:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alle importieren</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>Die Datei ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>Die Datei enthält kein gültiges JSON: %1.</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>Die Datei enthält keine Liste von Profilen.</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>Die Datei enthält mehr als %1 Profile.</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Profil %1: &quot;%2&quot; ist kein Text.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktuelle Zeit am gewählten Ort: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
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
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basisordner</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Bitte starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibrierpfad</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Benutzer-/Admin-Pfad</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Dieser Ordner kann die Benutzerverwaltung nicht aufnehmen: %1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Profile speichern</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>Die Profile wurden nicht nach %1 exportiert.
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Profile öffnen</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>Die Profile aus %1 wurden nicht importiert; die Liste ist unverändert.
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>Profil %1: Die ID muss druckbar und höchstens %2 Bytes lang sein (ein Buchstabe wie &quot;ü&quot; belegt zwei).</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>Die Profile %1 und %2 haben dieselbe ID &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>Das Profil &quot;%1&quot; hat bereits die ID &quot;%2&quot;: Ein Logger könnte die beiden nicht unterscheiden. Die ID bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>Interne T.°C</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>Externe T.°C</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Interne R.H.%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux intern</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>Umgebung T.°C</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstrichen</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm sehr hoch:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Sehr hoch – fortlaufende Verzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Sehr hoch – Gesamtverzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Sehr hoch – außerhalb Sollbereich:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm hoch:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Hoch – fortlaufende Verzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Hoch – Gesamtverzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hoch – außerhalb Sollbereich:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm niedrig:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Niedrig – fortlaufende Verzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Niedrig – Gesamtverzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Niedrig – außerhalb Sollbereich:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm sehr niedrig:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Sehr niedrig – fortlaufende Verzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Sehr niedrig – Gesamtverzögerung bis Alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Sehr niedrig – außerhalb Sollbereich:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarme (Zeit über / unter Alarmgrenzen)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter nicht gesetzt</translation>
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
        <translation>Feuchte-Einheit:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Feuchtebereich:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Lux-Einheit:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lichtbereich:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Transportnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Verbleibende Transporte:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-Einheit:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-Bereich:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Messintervall:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoppzeit:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Aufzeichnungsdauer:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Technische Daten &amp; Konfiguration</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximaltemperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimaltemperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Durchschnittstemperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Mittlere kinetische Temperatur:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Markierungen:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Transportdauer:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Zeit im Sollbereich:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet am:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestoppt am:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Ausgelesen am:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Betriebszähler:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start-Timer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Messwerte erreicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stopp-Timer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Zeichnet auf</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Übersicht / Statistik</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>Max.T.</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>Min.T.</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>Mittl.T.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>Max.F.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>Min.F.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>Mittl.F.</translation>
    </message>
    <message>
        <source>%1 (logger&apos;s setting)</source>
        <translation>%1 (Einstellung des Loggers)</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Vorlage #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Benutzerverwaltung: neues Passwort.
Altes Passwort und zweimal das neue eingeben.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Anmeldung Benutzerverwaltung</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>Aus Sicherung wiederherstellen...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>Die Benutzerdatei %1 wurde außerhalb des Programms geändert: ihr Authentifizierungscode stimmt nicht. Anmeldungen werden abgelehnt.</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>Ein Computer, dessen Schlüssel der Benutzerverwaltung (&quot;[UserAdmin] key&quot; in %1) von dem abweicht, der die Datei geschrieben hat, sieht dasselbe.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>Die Benutzerdatei %1 ist beschädigt. Anmeldungen werden abgelehnt, bis sie aus einer Sicherung wiederhergestellt ist.</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>Der Audit-Trail vom %1 in der Sicherung lässt sich nicht bestätigen. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>Die Sicherung besteht ihre Integritätsprüfung nicht. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>Die Benutzerdatei in der Sicherung lässt sich nicht bestätigen. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>Es ist kein Ordner gewählt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Der Ordner %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>Der Ordner der Benutzerverwaltung kann nicht verwendet werden: %1 Anmeldungen werden abgelehnt, bis er verwendet werden kann.</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>Um einen anderen Ordner zu verwenden, ändern Sie &quot;filePathUA&quot; in der Gruppe [Settings] von %1, oder setzen Sie dort &quot;modeRemoteFilePathUA&quot; auf 0, um den eigenen Ordner dieses Computers zu verwenden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>Der Schlüssel der Benutzerverwaltung kann nicht in %1 gespeichert werden. Anmeldungen werden abgelehnt, bis dies möglich ist.</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>Die Benutzerdatei %1 fehlt. Anmeldungen werden abgelehnt.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>Die Sicherung konnte nicht wiederhergestellt werden: %1. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>Die Benutzerdatei %1 trägt keinen Authentifizierungscode, obwohl ihr Ordner versiegelt ist: Sie wurde außerhalb des Programms ersetzt. Anmeldungen werden abgelehnt.</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>Die Benutzerdatei %1 ist eine ältere Kopie (Generation %2) als die neueste bekannte (Generation %3): Sie wurde außerhalb des Programms zurückgelegt. Anmeldungen werden abgelehnt.</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>Die Benutzerdatei %1 ist nicht die, die der Audit-Trail für ihre Generation %2 festgehalten hat. Anmeldungen werden abgelehnt.</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>Ein Administrator kann die Benutzerverwaltung aus einer Sicherung wiederherstellen: Drücken Sie &quot;Aus Sicherung wiederherstellen...&quot; und melden Sie sich mit Name und Passwort eines Administrators dieser Sicherung an.</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>Die Benutzerdatei %1 wurde von einer älteren Version geschrieben und trägt keinen Authentifizierungscode. Nur ein Administrator kann sich anmelden; die Datei wird dann versiegelt, und von da an lehnt jeder Computer eine Benutzerdatei dieses Ordners ohne ihren Code ab.</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>Der Schlüssel der Benutzerverwaltung (&quot;[UserAdmin] key&quot; in %1) muss eine Hexadezimalzahl mit mindestens 32 Stellen (128 Bit) sein. Anmeldungen werden abgelehnt, bis jeder Computer, der den Ordner teilt, einen solchen Schlüssel hat.</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>Name und Passwort sind nicht die eines Administrators in der Sicherung. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>Der Ordner %1 kann nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>Der Schlüssel der Benutzerverwaltung kann nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>%1 konnte nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>Die Benutzerdatei %1 gehört zu einem anderen Ordner der Benutzerverwaltung. Anmeldungen werden abgelehnt.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>Die Benutzerdatei %1 (Generation %2) folgt nicht auf die neueste, die dieser Computer gesehen hat (Generation %3): Der Audit-Trail hält nicht jede Generation dazwischen fest. Anmeldungen werden abgelehnt.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>Die Benutzerdatei %1 (Generation %2) ist im Audit-Trail nicht festgehalten. Anmeldungen werden abgelehnt.</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>Eine Kopie der Benutzerdatei, die sie ersetzt, kann nicht als %1 aufbewahrt werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>ihre Benutzerdatei gehört zu einem anderen Ordner der Benutzerverwaltung</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>ihre Benutzerdatei (Generation %1) ist weder die neueste festgehaltene (Generation %2) noch neuer, und eine Wiederherstellung kann nicht hinter diese zurückgehen</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Die Benutzerdatei %1 kann nicht gelesen werden: %2. Anmeldungen werden abgelehnt, bis sie lesbar ist oder aus einer Sicherung wiederhergestellt wurde.</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>ihre Benutzerdatei (Generation %1) ist älter als die neueste festgehaltene (Generation %2)</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>und der Ordner enthält noch eine neuere</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>und %1 ist darin kein aktiver Administrator</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>und der Audit-Trail hält fest, dass %1 danach entfernt wurde oder das Administratorrecht verloren hat</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>Der Schlüssel der Benutzerverwaltung dieses Computers ist nicht der Schlüssel des Ordners %1: Er bestätigt keine der versiegelten Dateien des Ordners.</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>Auf diesem Computer ist kein Schlüssel der Benutzerverwaltung konfiguriert, und der Ordner %1 ist mit einem Schlüssel versiegelt.</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>Der Ordner wird nur zum Lesen geöffnet: Es wird nichts hineingeschrieben, und Anmeldungen werden abgelehnt. Der Schlüssel wird als &quot;[UserAdmin] key&quot; in %1 eingetragen; jeder Computer, der den Ordner teilt, braucht dort den Schlüssel des Ordners.</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>Anmeldungen werden bis dahin abgelehnt.</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>Der Ordner %1 ist mit einem Schlüssel versiegelt.</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>Audit-Trail wird geprüft...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>RTD-Tabellenpunkt %1 liegt außerhalb des Bereichs (Referenz 0 bis 655.35, Loggerwert 0 bis 65535).</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>Die Kalibrierdaten müssen zwischen 2000 und 2255 liegen.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; liegt außerhalb der Jahre, die ein Logger speichern kann (2000 bis 2255)</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; ist kein Datum (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; ist kein Datum (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>sie enthält keine Kalibrierung</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>sie endet mitten in einer Zeile</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>sie ist die Kalibrierung von &quot;%1&quot;, nicht von %2</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; ist zu groß für den Logger</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; ist zu klein für den Logger: Es würde als 0 gespeichert</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 liegt außerhalb von %3 bis %4</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Transportnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Verbleibende Transporte:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximaltemperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimaltemperatur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Transportdauer:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Durchschnittstemperatur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Zeit im Sollbereich:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Mittl. kinet. Temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet am:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Markierungen:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestoppt am:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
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
        <translation>Gestoppt, bereit zum Neustart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>in Verzögerung</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Zeichnet auf</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (Datei)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibrierzertifikat</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Kal.-Termine aktualisieren</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Aktueller Transport</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Max. Transporte (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset Temp.</translation>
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
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset Feuchte</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Resets</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / Alarme</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;T&apos; hh&apos;S&apos;mm&apos;M&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. Feuchte</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Autostart-Zeit</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Autostopp-Zeit</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Handstart mit Verzögerung</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;T&apos; hh&apos;S&apos;mm&apos;M&apos;</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;T&apos; hh&apos;S&apos;mm&apos;M&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Aufzeichnungsdauer</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autostart per Temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ringspeicher</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>mit Verzögerung</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;S&apos;mm&apos;M&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopptaste aktiv</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Neustart per Taste</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED bei Bedarf</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD immer an</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>WYN aktiv</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Alarme manuell rücksetzen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Text hinzufügen / bearbeiten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Neubewertung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Speichern und Daten aktualisieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Ohne Abfrage</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Benutzer / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen haben, davon mindestens 1 Ziffer und 1 Großbuchstaben.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Personalnr.:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Konto läuft ab:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Zugriffsstufe:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Aktiv?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Passw. läuft ab (Tage):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Nach Ablauf des Passworts kann das Konto entsperrt werden durch:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Meldung in den Audit-Trail eintragen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Zeit bis Abmeldung (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit-Trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Chargenproduktion</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Produktionspfad</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Barcodeleser aktiv</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>PMD speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Logger-PDF speichern</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Firmware-Version prüfen</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. Messwerte</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation># Resets prüfen</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Sensor lesen (Min/Max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Datum und Zeit prüfen &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Logger ausschalten</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Kalibrierung löschen</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Kalibrierung vom Server holen</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Beschr.-Nr. erhöhen</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-Position</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Sp.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Ebene:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppelprüfung</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verlauf prüfen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Logger konfigurieren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Justierung aktiv</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibrierpunkte (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Lesen, Setzen &amp; Konfigurieren</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># Punkte:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibrierinformationen</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-Bericht</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Kalibriervorgang starten</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Referenz- und Loggerkurven synchronisieren</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Erstkalibrierung</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Vor Justierung</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>VJ</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Nach Justierung</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>NJ</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>vMD-Pfad:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T-Ref.-Datei:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>H-Ref.-Datei:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-Pfad:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilität +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punkte:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Genauigkeit +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Feuchte Tmin/Tmax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Just.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Kammer</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Kammer-Korrekturtabelle</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referenzposition</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Akt.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Logger in den Admin-Modus versetzen.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Logger in den Benutzermodus versetzen.</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Logger erneut anschließen, um die Daten zu aktualisieren.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Feuchte-Pfad:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-Pfad:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Zielpfad:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>Erklärung aus PMD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Erklärung für Los</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Erklärung Charge</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT lesen</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Zeitsync.</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Aus Konfig. holen</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV prüfen</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Erklärung erstellen</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Wärmebericht</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle Dateien speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>PMD aktualisieren</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Update prüfen</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC synchronisieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Datenlogger / Dateien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Wiederherstellungsmodus</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Neu bewerten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>ALARM</translation>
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
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <source>Create new p1Lcd file</source>
        <translation>Neue p1Lcd-Datei erstellen</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>Neue p2-Datei erstellen</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Text speichern</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Textdatei speichern</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel speichern</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-Datei speichern</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-Datei speichern</translation>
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
        <translation>Diese Datei schließen</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle Dateien schließen</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Logger programmieren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibriertermine abrufen</translation>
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
        <translation>Neue p1-Datei erstellen</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Alle Justierungen setzen</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Alle Justierungen zurücksetzen</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Alle als Erstkalibrierung setzen</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Alle Erstkalibrierungen zurücksetzen</translation>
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
        <translation>Kalibrierung aus der Cloud holen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Kalibrierdatei öffnen</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Registerkarte Produktion</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Charge als Excel exportieren</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Charge als Text exportieren</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Charge als PDF exportieren</translation>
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
        <translation>Benutzer/Admin sichern</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Benutzer/Admin wiederherstellen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Alle auf „Vor Justierung“ setzen</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Alle „Vor Justierung“ zurücksetzen</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Alle auf „Nach Justierung“ setzen</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Alle „Nach Justierung“ zurücksetzen</translation>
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
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>Das neue Passwort muss sich von den bisherigen Passwörtern unterscheiden.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Zeit bis Abmeldung geändert: %1 min</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;T&apos; hh&apos;S&apos;mm&apos;M&apos;ss&apos;S&apos;</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Keine Transporte mehr verfügbar.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Umg. Temp.</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Kalibrierung im Logger löschen: </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibrierdatei vom Server holen: </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>Kalibrierung nicht gesetzt: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Kalibrierung in den Logger schreiben: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Kalibriertermine abrufen: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Kalibrierdateien öffnen</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Neue Kalibrierkoeffizienten werden bei der nächsten Konfiguration in den Logger übertragen.</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>Kalibrierung gespeichert: </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Die Kalibrierdatei konnte nicht in „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Logger-Kalibrierordner</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-Ordner Kalibrierbericht</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Referenz-Kalibrierdatei öffnen</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Auto-Kalibrierbericht: Gestoppt!</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Sie sind nicht berechtigt, Logger zu konfigurieren.</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>Sie sind nicht berechtigt, Datendateien zu öffnen oder zu schließen.</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>Sie sind nicht berechtigt, die Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Nur ein Administrator darf dies tun.</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Geben Sie zuerst das Passwort des Loggers ein.</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Auf den Logger %1 wird nichts geschrieben: %2.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguration fehlgeschlagen, Logger: </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>Die Registerkarte Konfiguration zeigt einen anderen Logger: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Die PDF-Vorlage des Loggers konnte nicht erstellt werden: Es wurde nichts auf den Logger geschrieben.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Die PDF-Vorlage des Loggers konnte nicht vorbereitet werden: Es wurde nichts auf den Logger geschrieben.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Der Autostart-Zeitpunkt liegt in der Vergangenheit.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Der Autostopp-Zeitpunkt liegt in der Vergangenheit.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Logger konfigurieren: </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Konfiguration gespeichert, nichts auf einen Logger geschrieben: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Fertig, bitte Logger trennen: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Beachten Sie, dass Sie Startoptionen gewählt haben, die erst nach Erreichen der Autostopp-Zeit eintreten können, mit der die Aufzeichnung endet.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Die gewählte Vorlage passt nicht zum aktuellen Gerät: </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>Die Vorlage konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Dieser Basisordner existiert nicht: </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>Die Firmware kann nur bei einem verbundenen Logger aktualisiert werden.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Legenden anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiktabelle anzeigen</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Grafik aufnehmen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Grafikbereich auf Temperatur-PDF setzen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Grafikbereich auf Feuchte-PDF setzen</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Berichtsbeginn setzen</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Berichtsende setzen</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Grafik in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Nicht gespeichert: </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Nichts kopiert: %1 wurde nicht erstellt (PDF erstellen).</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>Nichts kopiert: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>Sie dürfen keine Datendateien öffnen.</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>Diese Datei konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>Diese Dateien konnten nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>Es ist keine Datendatei: Der Name endet nicht auf .pmd.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Sie kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>Es ist keine Datendatei eines Loggermodells, das dieses Programm liest.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Der Inhalt ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>Sie sind nicht berechtigt, die Produktionseinstellungen zu ändern.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basisordner</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>Sie sind nicht berechtigt, Datendateien zu speichern oder zu exportieren.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Datei speichern unter...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Textdateien (*.txt);;Excel-Dateien (*.csv);;PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>Der Datensatz wurde inzwischen geschlossen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Nichts geschrieben: Der Name muss auf .pmd, .txt, .csv oder .pdf enden.</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>Der Ordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>Die Datei ist schreibgeschützt: %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>In den Ordner kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>Der Datensatz ist nicht mehr geöffnet.</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Für diese Loggerart gibt es keinen PDF-Bericht.</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>Der Datensatz enthält keine Daten für einen Bericht.</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>Im Ordner konnte kein Dateiname gebildet werden.</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Ausgewählte Logger eines anderen Modells, nicht im Bericht enthalten: %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1: keine Datendatei, neben die geschrieben werden kann</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Abgebrochen nach %1 von %2 Berichten; die übrigen wurden nicht geschrieben.</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>Diese Dateien konnten nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>Zu viele fehlgeschlagene Anmeldungen. Bitte warten Sie %1 s bis zum nächsten Versuch.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Benutzer: %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Die Benutzerdatei %1 konnte nicht geschrieben werden. Das neue Passwort gilt nur bis zum Programmende.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Warnung!

Passwort falsch, bitte erneut versuchen...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>Die Benutzerdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Audit-Trail vom %1: unversehrt, Einträge: %2.</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Audit-Trail vom %1: BESCHÄDIGT ab Eintrag %2. Er wurde außerhalb des Programms geändert; stellen Sie ihn aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Audit-Trail vom %1: ältere Datei ohne Manipulationsschutz.</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>Audit-Trail vom %1: keine Einträge.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Dieser Benutzername ist bereits vergeben: </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>Diese Personalnummer ist bereits vergeben: %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Wiederherstellungspfad</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Zielpfad der Sicherung</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Sicherung abgeschlossen.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Erfolgreich</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sicherung fehlgeschlagen.
Fehler</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Wiederherstellung fehlgeschlagen.
Fehler</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Wiederherstellung abgeschlossen.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Erfolgreich
Bitte starten Sie das Programm neu...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Neubewertung: %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Logger, Datendateien, Grafiken, Berichte und Konfiguration funktionieren alle ohne ihn. Die Seite des Herstellers, die Update-Prüfung, der Kalibrierungsaustausch und Firmware-Downloads brauchen seine Adresse.</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>Die Adresse steht in dieser Datei unter [Server]; das Programm liest sie beim Start:</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>Die Batterie des Loggers ist zu schwach, um ihn zu konfigurieren.</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>Der Logger hat keinen Transport mehr zum Aufzeichnen übrig.</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Wählen Sie zuerst, wie der Logger startet: „%1“, „%2“ oder „%3“.</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>Klicken Sie zuerst auf eine Vorlagen-Schaltfläche.</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>Diese Vorlagen-Schaltfläche ist bereits aktiviert.</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>Diese Vorlagen-Schaltfläche ist bereits deaktiviert.</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Wählen Sie einen Datensatz: Sein Neubewertungsfenster wird dann auf alle offenen Datensätze angewendet.</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>Geben Sie zuerst die Kalibrierungs-ID ein.</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Wählen Sie zuerst einen vorhandenen Ordner für die PDF-Berichte.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>Ein Bericht wird noch geschrieben: Warten Sie, bis er fertig ist, oder brechen Sie ihn ab.</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>Dieser Datensatz ist eine Datendatei, kein Logger: Nur ein angeschlossener Logger kann konfiguriert werden.</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>Dieser neue Datensatz ist kein Logger: Nur ein angeschlossener Logger kann konfiguriert werden.</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>Hiermit wird der Logger konfiguriert.
Alle Daten im Speicher des Loggers werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>Der Datensatz mit der Seriennummer %1 ist kein angeschlossener Logger: Es wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden:
%2
Jetzt vorgenommene Änderungen gehen beim nächsten Programmstart verloren.</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>Nicht geschriebene zusammengeführte Kalibrierdateien:</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>Die Benutzerdatei jetzt versiegeln?</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>Die Benutzerdatei %1 konnte nicht versiegelt werden.</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>Beschädigte Tage des Audit-Trails wurden ersetzt; jeder wird daneben unter einem Namen aufbewahrt, der auf &quot;.broken-&quot; und die Zeit der Wiederherstellung endet: %1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>Diese Tage des Audit-Trails sind weiterhin beschädigt oder fehlen: %1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Bitte starten Sie das Programm neu...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>Audit-Trail aller Tage (%1): unversehrt.</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>Audit-Trail aller Tage (%1): beschädigte Tage: %2; fehlende Tage: %3. Stellen Sie sie aus einer Sicherung wieder her (Benutzer/Admin wiederherstellen).</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>Der Audit-Trail konnte nicht geschrieben werden, daher ist dies darin nicht festgehalten:</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>Der Audit-Trail konnte nicht geschrieben werden, daher wurde dies nicht ausgeführt:</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>Sein Kopf nennt einen Logger eines anderen Modells als sein Modellbyte: Sie wird als keines von beiden gelesen.</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>Sein Kopf gibt den Messwerten keine gültige Zeit: Der Start ist kein Datum oder das Intervall ist 0.</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>Sie ist kürzer als eine p2-Konfiguration (%1 Byte).</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>Der Ordner bewahrt eine Kopie seiner neuesten Benutzerdatei auf (Generation %1). Diese mit dem eben eingegebenen Namen und Passwort wiederherstellen? Wählen Sie Nein, um stattdessen aus einem Sicherungsordner wiederherzustellen.</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>Ihre Kennung gehört zu einer anderen Logger-Familie als ihr Modellbyte: Sie wird als keines von beiden gelesen.</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>Kein Datensatz ausgewählt: Der Bericht würde nichts zeigen.</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>Nichts ist geöffnet: Es gibt keinen Datensatz zum Speichern oder Exportieren.</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>Eine p2-Konfiguration enthält keine Messwerte: Sie wird nicht als Datendatei gespeichert oder exportiert.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>Der Befehl konnte nicht auf den Logger %1 geschrieben werden</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>Die Abmeldung von %1 hat geschlossen, was noch offen war: %2. Was dort nicht gespeichert war, wurde verworfen.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>Logger-Passwort</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>LCD-Menü</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>Vorlagen-Schaltfläche</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>Die Benutzerdatei der Sicherung ist älter als die neueste des Ordners, die beibehalten wurde; die Tage des Audit-Trails stammen aus der Sicherung.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>Am %1 hat %2 die Benutzerverwaltung aus einer Sicherung wiederhergestellt (Benutzerdatei Generation %3).</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>Abgebrochen nach %1 von %2 Dateien; die übrigen wurden nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>Der eigene PDF-Bericht des Loggers kann diese Buchstaben nicht darstellen und druckt an ihrer Stelle „?“:

%1

Die Texte bleiben wie eingegeben, und die Berichte dieses Programms zeigen sie vollständig. Den Logger trotzdem mit diesen Texten konfigurieren?</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>In %1 gibt es noch keinen Administrator. Melden Sie sich als &quot;admin&quot; mit leerem Passwort an und wählen Sie dann das Passwort des Administrators.</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>Der Ordner %1 wird bereits verwendet: Melden Sie sich als einer seiner Administratoren an, um die Benutzerverwaltung einzuschalten.</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>Dieser Computer öffnet den Ordner der Benutzerverwaltung %1 zum ersten Mal: Melden Sie sich mit Name und Passwort eines seiner Benutzer an.</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>Wird dieser Dialog geschlossen, bleibt die Benutzerverwaltung auf diesem Computer ausgeschaltet.</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>Diese Anmeldung wurde abgelehnt: In %1 gibt es noch keine Benutzerdatei, daher ist der einzige Benutzer &quot;admin&quot;, der noch kein Passwort hat. Melden Sie sich als &quot;admin&quot; mit leerem Passwort an und wählen Sie dann sein Passwort.</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>Nur ein Administrator kann die Benutzerverwaltung einschalten.</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>Die Benutzerverwaltung bleibt ausgeschaltet: Die Anmeldung wurde geschlossen, bevor sich jemand angemeldet hat. Nichts wird verweigert, und nichts wird in ihren Ordner geschrieben. Setzen Sie in den Einstellungen das Häkchen bei &quot;21CFR part 11&quot;, um sie erneut zu starten.</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>Die Benutzerverwaltung ist in diesem Programmlauf nicht eingeschaltet: Niemand ist angemeldet, also wird niemand abgemeldet.</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>Generation %1 der Benutzerdatei ist rückgängig gemacht, mit dem, was sie an den Benutzern geändert hat.</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>Die Generationen %1 bis %2 der Benutzerdatei sind rückgängig gemacht, mit dem, was sie an den Benutzern geändert haben.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>Am %1 hat %2 die Benutzerverwaltung aus einer Sicherung wiederhergestellt, deren Benutzerdatei (Generation %3) älter ist als die neueste bekannte (Generation %4): %5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Dateien werden geöffnet...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>Sie ist größer als %1 kB, weit mehr, als eine Einstellungsdatei enthält.</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>Ein serialisierter Wert darin gibt mehr an, als er enthält.</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>Sie enthält einen serialisierten Wert einer Art, die keine Einstellungsdatei enthält.</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>Sie enthält zu tief verschachtelte serialisierte Werte.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Sie kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Bereit: %1 anschließen...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Bereit: Logger anschließen...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Vorlage auswählen</translation>
    </message>
</context>
<context>
    <name>ValueFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of values</comment>
        <translation>%1 bis %2</translation>
    </message>
</context>
</TS>
