<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmanavn</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programnavn</translation>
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
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Skrevet og vedligeholdt af PemtoManager-udviklingsteamet</translation>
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
        <translation>Konfigurationsfilen %1 bruges ikke: %2 Serveren, krypteringsnøglen og brugeradministrationens nøgle, som den angiver, er ukendte, indtil den er rettet.</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>Kammeropslagstabeller udeladt fra %1: %2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>Kammeropslagstabellerne %1 afvises: %2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Verifikation mislykkedes, logger: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguration mislykkedes, logger: </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>loggeren svarede ikke på urkommandoen i tide</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>loggeren svarede med et ur, der ikke kan læses</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>loggerens ur går %1 s foran</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>loggerens ur går %1 s bagud</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>datafilen kunne ikke læses tilbage</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>headerbyte %1 afviger fra det skrevne</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>loggerens PDF afviger fra den skrevne</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>urkommandoen kunne ikke skrives</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>loggerens PDF kunne ikke skrives</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>datafilen kunne ikke skrives</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Verificerer logger: </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>kommandoerne, der starter konfigurationen, kunne ikke skrives</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>ikke en logger, der læses tilbage</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>loggerens drev er der ikke (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>dens datafil er ikke længere på drevet: %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>datafilen på drevet er ikke denne loggers: %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>Konfiguration ikke verificeret, logger: </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>dens drev &quot;%1&quot; (%2) forsvandt under konfigurationen</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>loggerens PDF kunne ikke læses tilbage</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 slutter før byte %2 af det skrevne</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 indeholder flere bytes end der blev skrevet, fra byte %2</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 læses tilbage med byte %2 som %3, hvor %4 blev skrevet</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Serveren svarede ikke inden for %1 sekunder.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Serveren svarede: %1 %2.</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>Svaret er større end de %1 kB, et sådant svar må fylde.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>Serveren sendte anmodningen videre til %1, som ikke er den konfigurerede server: den blev ikke fulgt.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>ingen adresse</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>det er afkortet</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>Serveren sendte anmodningen videre %1 gange uden at besvare den (sidst til %2): en løkke af omdirigeringer, som ikke følges længere.</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>Serveren sendte sit svar i en kodning, der ikke blev bedt om (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>Serverens komprimerede svar kan ikke læses: %1.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>the shared settings folder %1 cannot be reached</source>
        <translation>den delte indstillingsmappe %1 kan ikke nås</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>den afvises (%1); de delte indstillinger blev ikke gemt</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>Indstillingsfilen %1 blev ikke læst og er lagt til side som %2: %3 Programmet starter med standardindstillingerne.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>Indstillingsfilen %1 kan ikke læses: %2 Den kunne heller ikke lægges til side; flyt den væk, og start programmet igen.</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>Den delte indstillingsfil %1 bruges ikke: %2 Denne computers egne indstillinger bruges.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Der blev ikke valgt nogen fil.</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>Kalibreringsfilen %1 afvises: %2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>Den indeholder ingen indstillinger fra dette program (ingen &quot;appVersion&quot; under [Settings]).</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Det er en mappe, ikke en fil.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Det er en navngivet pipe, ikke en fil.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Det er en enhed, ikke en fil.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Det er en socket, ikke en fil.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Det er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>Det er et symbolsk link, ikke en fil.</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>Den er større end %1 kB, langt mere end en sådan fil indeholder.</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>kun %1 af %2 byte nåede disken</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>en ændring ligger uden for filen</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>filen kunne ikke skrives helt</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>værdien af %1 ville ikke blive læst tilbage, som den er</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmwareopdatering</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loggertype:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Nuværende firmwareversion:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Ny firmwarefil:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Ny firmwareversion:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Kontrollér firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>Denne logger tager ikke imod en firmwarefil.</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>Firmwarefilen kan ikke bruges til denne logger.</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>Loggerens data gemmes i %1</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Forbered firmwareopdatering</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Opdatering færdig...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>Loggeren svarede ikke inden for %1 s.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Venter på, at loggeren genstarter...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>En anden logger blev tilsluttet i stedet: intet blev skrevet til den.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Overfører firmware...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Konfigurerer loggeren igen...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>En anden logger blev tilsluttet i stedet: intet blev konfigureret.</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>Loggeren er ikke tilsluttet.</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>Firmwarefilen indeholder ingen version.</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>Loggerens serienummer giver intet filnavn til sikkerhedskopien.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>Loggerens data kunne ikke gemmes i %1: intet blev skrevet til loggeren.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Overfør firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Genstart logger</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>Firmwaren kunne ikke skrives til loggeren.</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>Loggeren kom tilbage uden den nye firmware: intet blev konfigureret.</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>Sikkerhedskopien kunne ikke læses: intet blev konfigureret.</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>Loggeren indeholder ikke den konfiguration, der blev skrevet.</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>Konfigurationen kunne ikke skrives til loggeren.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>Serverens firmwareliste angiver ingen firmwarefil.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>Serverens firmwarefil %1 er ikke til denne logger.</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmwareopdatering... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Filen %1 findes ikke.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>Opdateringsanmodningen kunne ikke skrives til loggeren</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>Urkommandoen kunne ikke skrives til loggeren</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>Firmwaren kunne ikke skrives til loggeren</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>intet postmærke &apos;:&apos;</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>ikke et hexadecimalt ciffer</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>posten er for kort</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>postens længde svarer ikke til dens antal bytes</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>postens kontrolsum er forkert</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>Firmwarefil, linje %1: %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>data efter slutposten</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>udvidet adressepost uden to databytes</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>Firmwarefil: slutposten mangler</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Firmwarefil: den sidste linje er ikke slutposten %1</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Firmwarefilen %1 kan ikke åbnes: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Firmwarefilen %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>Firmwarefilen %1 er for stor</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Firmwarebilledet %1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>Firmwarebilledet har %1 bytes; denne logger kræver %2</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>Firmwarebilledet er beskadiget (kontrolord ved %1 forkert)</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>Denne loggermodel tager ikke imod et firmwarebillede</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>Firmwarefilen %1 er for stor til denne logger</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 er ikke en firmwarefil (*.hex, *.pmf)</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>Firmwaren er til hardwareversion %1; denne logger har hardwareversion %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>Firmwarefilen %1 er navngivet efter version %2, men indeholder version %3</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 angiver ikke et firmwareaftryk for en loggermodel og version</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>Firmwarefilen %1 er ikke til denne logger: navnet på en %2-firmwarefil begynder med &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 er ikke denne loggers datafil</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>Firmware til hardwareversion %1 passer ikke til denne logger (hardwareversion %2)</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>Firmwarebilledet er til hardwareversion %1, ikke %2</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>Firmwareoverførslen kunne ikke meddeles loggeren</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>Loggeren fik ikke besked om at tage den nye firmware i brug</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>Skrivning af firmwaren til loggeren mislykkedes</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>Låsefilen %1 holdes af et andet program siden %2.</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>Låsefilen %1 holdes af %2 på computeren %3 (proces %4) siden %5.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>Låsefilen %1 kan ikke skrives: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Låsefilen %1 kan ikke bruges: %2.</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>den indeholder ingen lås</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>PemtoManager kører allerede.</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>Det åbner %1.</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>Det kunne ikke bedes om at åbne %1.</translation>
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
        <translation>Sørg for at vælge den korrekte lokale tidszone.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Tidszonen ændres under &quot;Indstillinger&quot;</translation>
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
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktuel værdi</translation>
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
        <translation>Alarmer</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Målinger</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Dato / tid</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-indstillinger</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Vis alarmer</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Skift temp./fugt.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Fugt. stor / temp. lille</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Vis temp./30s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-områder</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Fuld</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Angiv maks. / min.</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>dens drev (%1) forsvandt</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>dens drev &quot;%1&quot; (%2) forsvandt</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Loggerens PDF-skabelon %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 er ikke en PDF-fil.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>Loggerens PDF-skabelon %1 er for stor: loggeren kan ikke adressere alle dens felter.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>Loggerens PDF-skabelon %1 indeholder tegn, der ikke er escapet; den kan ikke bevare sin størrelse.</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Loggerens PDF-skabelon %1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Den kan ikke læses: %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>Den er for stor til at være en loggers datafil (mere end %1 MB).</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>Den er kortere end en loggers header.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>Skabelonen %1 er lavet til en &quot;%2&quot;-logger; denne logger er en &quot;%3&quot;. Intet blev indlæst.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>Skabelonen %1 er lavet til en &quot;%2&quot;-logger med andre sensorer eller en anden hukommelsesstørrelse end denne. Intet blev indlæst.</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Skabelonen kunne ikke læses: %1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Mappen kunne ikke oprettes: %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>Der kunne ikke dannes et filnavn i hjemmemappen.</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Filerne er gemt:</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Genindlæs logger: </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>Den begynder ikke, som denne loggers datafiler gør.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Indholdet er beskadiget eller ufuldstændigt.</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>Loggerens datafil %1 læses ikke: %2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>Den automatiske gemning kunne ikke skrive disse filer:</translation>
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
        <translation>Ingen adgangskode</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Indtast ny adgangskode</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Gentag ny adgangskode</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>Loggeren kan ikke gemme denne adgangskode: brug Latin-1-tegn bortset fra ÿ</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksimal længde på adgangskode: 16 tegn</translation>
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
        <translation>Denne logger / fil er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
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
        <translation>Tid/dato (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Målinger</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Noter:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: %1 &quot;%2&quot; indeholder &quot;%3&quot;, som loggeren ville opfatte som et af sine egne felter.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: %1 kan ikke erstattes.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: ingen p1Lcd-logger.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Engangs int.temp.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. turvarighed:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-enhed:</translation>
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
        <translation>Temp.-område:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Måleinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter ikke angivet</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Konfigureret af:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Konfigureret den:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: PDF-biblioteket kunne ikke starte et dokument.</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Tekniske data &amp; konfiguration</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmgrænser)</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Denne p1Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Pemtos kalibreringskammer.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: %1 kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Denne p1Ri med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Pemtos kalibreringskammer.</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1HT med en nøjagtighed på +/-0,2°C fra -40°C til +125°C (-40°F til +257°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Ri med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Denne p1RiH med en typ. nøjagtighed for relativ fugtighed på 1,8 %RH fra 0 til 100%RH, en responstid (T63%) på 4 s og en opløsning på 0,01 %RH.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: ingen Tuvo-logger.</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>Denne p1Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er testet i Pemtos klimakammer.</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Pemto virus-varmebehandlingsprotokol    Fil oprettet:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Kvalitetsrapport                 Fil oprettet:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gennemsnitstemperatur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tid inden for grænser:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kinetisk temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Startet:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoppet:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology. Enhed:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Nøjagtighedserklæring: </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Oversigt / statistik         Fil oprettet:</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Lcd har en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Flergangs temp./fugt.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Flergangs ekst.temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Flergangs int.temp.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Fugtighed %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lys (lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Denne p1Lcd har en nøjagtighed på ±2,0%RH fra 0%RH til 90%RH.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Denne p1Lcd har en nøjagtighed på ±0,3°C fra -40°C til +80°C.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: PDF-biblioteket kunne ikke tilføje en side.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: ingen p1LcdRi-logger.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Lcd har en nøjagtighed på ±0,2°C fra -40°C til +80°C og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Denne p1Lcd har en nøjagtighed på ±0,3°C fra -40°C til +130°C.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Fugt.-område:</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Denne p1Lcd med en nøjagtighed på +/-0,2°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Pemtos kalibreringskammer.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>Loggerens PDF-skabelon blev ikke skrevet: ingen p1Ri-logger.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Flergangs høj temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Flergangs int.temp./fugt.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Ri med en typ. temperaturnøjagtighed på +/-0,2°C fra -40°C til +80°C (-40°F til +176°F), en responstid (T63%) på 2 s og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne p1Ri har en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Denne p1Lcd med en typ. nøjagtighed for relativ fugtighed på 1,8 %RH fra 0 til 100%RH, en responstid (T63%) på 4 s og en opløsning på 0,01 %RH.</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Flergangs smart logger</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/statistik</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Denne Rilo med en nøjagtighed på +/-0,5°C ved -40°C til -10°C, +/-0,3°C ved -10°C til 80°C (+/-0,9°F ved -40°F til 14°F, +/-0,6°F ved 14°F til 176°F) og en opløsning på 0,01°C (°F) er kalibreret for temperatur i Calvirex Recorders&apos; kalibreringskammer.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maksimal fugtighed:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimal fugtighed:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gennemsnitlig fugtighed:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Målinger nået</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Fugt.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Fortløbende</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Samlet</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Uden for grænser</translation>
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
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Forløbet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Fil oprettet af:</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Ingen af de valgte loggere er en p1LcdRi-logger med en registrering.</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>Referenceloggerens interval er 0 s, så cyklussen har ingen trin.</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Cyklussen har mere end %1 trin ved referenceloggerens interval: registreringerne ligger for langt fra hinanden.</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>PDF-biblioteket kunne ikke starte rapporten.</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Denne rapport er genereret ud fra følgende rådatasæt:</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Cyklusstart:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Cyklusslut:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Cyklusvarighed:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Loggere:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Højeste:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Laveste:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Varme &amp; kolde punkter</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Høje &amp; lave punkter</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Annulleret: ingen rapport blev skrevet, og de eksisterende filer blev bevaret.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Rapporten kunne ikke gemmes som %1.</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Rådatafilen %1 kunne ikke skrives: %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>Rådatafilen blev annulleret; %1 blev efterladt uændret.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Intern:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Ekstern:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Dato tid</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>RF%</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Intern fugtighed (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Internt lys (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato &amp; tid</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Ekstern temperatur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Fugtighed (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lys (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Omgivelsestemperatur (°C)</translation>
    </message>
</context>
<context>
    <name>CSecretStore</name>
    <message>
        <source>The protected store %1 is not used: %2 The credentials and keys kept there are not known, and none can be kept until it is put right.</source>
        <translation>Det beskyttede lager %1 bruges ikke: %2 De loginoplysninger og nøgler, der gemmes der, er ukendte, og ingen kan gemmes, før det er rettet.</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>Der er ikke konfigureret nogen server.</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>Adressen findes ikke på serveren.</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>Forespørgslen kunne ikke krypteres.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Opdateringsoplysninger blev ikke fundet på serveren:</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>Serverforespørgsel mislykkedes: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>Nye kalibreringskoefficienter er hentet og overføres til Rilo&apos;en ved næste konfiguration.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Den nye kalibreringsdato er: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Næste kalibrering forfalder: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibreringsfilen blev ikke fundet på serveren.</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>Filen fra serveren er for stor: ikke gemt.</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Denne nye version er tilgængelig: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Vil du installere denne opdatering?</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Downloadsiden kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Programmet er opdateret: </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>Filen fra serveren kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>der er ikke valgt nogen logger</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>den er for stor</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>Kalibreringsfilen fra serveren til %1 afvises: %2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>Filen fra serveren er ikke et firmwareaftryk: ikke gemt (%1).</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>kalibreringsdatoerne for %1</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>afsendelse af kalibreringsdatoerne for %1</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>afsendelse af beskrivelsen af %1</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>firmwarelisten</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>firmwarefilen %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>kalibreringskoefficienterne for %1</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>kalibreringsfilen for %1</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>opdateringsprogrammet</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>opdateringsoplysningerne</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>anmodningen af type %1</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>mere end %1 anmodninger om denne logger inden for et minut; denne blev ikke sendt.</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>Serveranmodning mislykkedes: %1 (%2)</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>Serveren tog ikke imod det, der blev sendt for %1: den svarede &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>dens svar er tomt.</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>Kalibreringsdatoerne fra serveren til %1 afvises: %2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>svaret er tomt.</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>svaret er ingen kalibreringsoplysning.</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standardindstillinger</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Opret undermappe efter:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Dato (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Filnavn efter skilletegn &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - de fleste steder&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktuel tid på det valgte sted:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperaturenhed:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV-skilletegn:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-decimaltegn:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-aktiveringsenergi (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Startknapforsinkelse (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Lyd til</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Auto-opdatering fra</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Skabelonknapper</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Kalibreringsopdatering</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Opdatering af kal.-dato</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>Brugeroffset</translation>
    </message>
    <message>
        <source>WYN mode</source>
        <translation>WYN-tilstand</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21 CFR Part 11</translation>
    </message>
    <message>
        <source>User Maintenance Mode</source>
        <translation>Brugervedligeholdelse</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Ved registrering af logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Vælg fane</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Tilføj dato og tid til filnavnet.</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Gem PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Åbn PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Auto-genindlæs</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Knapbip</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Alarmbip</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dobbeltkontrol</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Farve / bredde / temaer</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Baggrund</translation>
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
        <translation>Meget høj alarm</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Høj alarm</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Lav alarm</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Meget lav alarm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Tilpas til skærm</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Vis titel</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Vis forklaringer</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Serienummer (multi-link)</translation>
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
        <translation>Stil: linjer</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stil: udfyldt</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Dataindstillinger:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Tekniske data</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarmer</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Ingen farver</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Farvet tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Farvet baggrund</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link: synk. efter dato og tid</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link: synk. fra første måling</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF-farve / bredde</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-områder</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Manuelt område</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Hent område fra graf</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X slut</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y maks. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Fugtighed</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y maks. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-indstillinger.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Tilføj data til de PDF-filer, som programmet opretter</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Tilføj MKT i flervalgsrapport</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Åbn PDF, når den er oprettet</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Rådatatilstand</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=justeret / ekst. T=rå</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Tving LCD tændt</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Kalibrering før justering (gem kalibreringsfil i vMD-sti)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Bruger / admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Sti til bruger-/admin-indstillinger</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokal computer</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Netværkssti</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sti:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert-serveradresse</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP-brugernavn</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP-adgangskode</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Rediger profiler</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Skabelonfil:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksporter alle</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importer alle</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>Filen er større end 1 MiB.</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>Filen indeholder ikke gyldig JSON: %1.</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>Filen indeholder ingen liste over profiler.</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>Filen indeholder mere end %1 profiler.</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Profil %1: &quot;%2&quot; er ikke en tekst.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Filen kan ikke læses: %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Filen kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Placering:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktuel tid på det valgte sted: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvid</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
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
        <translation>Mellemrum</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmemappe</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Genstart venligst programmet.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibreringssti</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Bruger-/admin-sti</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Denne mappe kan ikke rumme brugeradministrationen: %1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Gem profiler</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-filer (*.json);;Alle filer (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>Profilerne blev ikke eksporteret til %1.
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Åbn profiler</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>Profilerne fra %1 blev ikke importeret; listen er uændret.
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>Profil %1: ID&apos;et skal være skrivbart og højst %2 byte langt (et bogstav som &quot;ü&quot; fylder to).</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>Profil %1 og %2 har samme ID &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>Profilen &quot;%1&quot; har allerede ID&apos;et &quot;%2&quot;: en logger kunne ikke skelne de to fra hinanden. ID&apos;et forbliver uændret.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>Intern T.°C</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>Ekstern T.°C</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Intern R.H.%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Intern lux</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>Omgivelse T.°C</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Forløbet</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Meget høj alarm:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Meget høj – fortløbende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Meget høj – samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Meget høj – uden for grænser:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Høj alarm:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Høj – fortløbende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Høj – samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Høj – uden for grænser:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Lav alarm:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Lav – fortløbende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Lav – samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Lav – uden for grænser:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Meget lav alarm:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Meget lav – fortløbende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Meget lav – samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Meget lav – uden for grænser:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmgrænser)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter ikke angivet</translation>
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
        <translation>Fugt.-enhed:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Fugt.-område:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Lux-enhed:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lysområde:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-enhed:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-område:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Måleinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Registreringsvarighed:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Tekniske data &amp; konfiguration</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gennemsnitstemperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Middel kinetisk temperatur:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tid inden for grænser:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Startet:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoppet:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Udlæst:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Tæller:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Målinger nået</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>Maks.T.</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>Min.T.</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>Gns.T.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>Maks.F.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>Min.F.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>Gns.F.</translation>
    </message>
    <message>
        <source>%1 (logger&apos;s setting)</source>
        <translation>%1 (loggerens indstilling)</translation>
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
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Billede:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Skabelon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Skabelon #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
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
        <translation>Brugeradministration: ny adgangskode.
Indtast den gamle adgangskode og den nye to gange.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Gammel adgangskode:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Ny adgangskode:</translation>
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
        <translation>Login til brugeradministration</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>Gendan fra sikkerhedskopi...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>Brugerfilen %1 er ændret uden for programmet: dens godkendelseskode passer ikke. Login afvises.</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>En computer, hvis brugeradministrationsnøgle (&quot;[UserAdmin] key&quot; i %1) afviger fra den, der skrev filen, ser det samme.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>Brugerfilen %1 er beskadiget. Login afvises, indtil den er gendannet fra en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>Revisionssporet for %1 i sikkerhedskopien kan ikke verificeres. Intet blev gendannet.</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>Sikkerhedskopien består ikke sin integritetskontrol. Intet blev gendannet.</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>Brugerfilen i sikkerhedskopien kan ikke verificeres. Intet blev gendannet.</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>Der er ikke valgt nogen mappe.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Mappen %1 findes ikke.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Der kan ikke skrives i mappen %1.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>Brugeradministrationens mappe kan ikke bruges: %1 Login afvises, indtil den kan.</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>For at bruge en anden mappe skal du ændre &quot;filePathUA&quot; i gruppen [Settings] i %1 eller dér sætte &quot;modeRemoteFilePathUA&quot; til 0 for at bruge denne computers egen mappe.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Mappen %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>Brugeradministrationens nøgle kan ikke gemmes i %1. Login afvises, indtil det er muligt.</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>Brugerfilen %1 mangler. Login afvises.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>Sikkerhedskopien kunne ikke gendannes: %1. Intet blev gendannet.</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>Brugerfilen %1 har ingen godkendelseskode, selv om dens mappe er forseglet: den er erstattet uden for programmet. Login afvises.</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>Brugerfilen %1 er en ældre kopi (generation %2) end den nyeste kendte (generation %3): den er lagt tilbage uden for programmet. Login afvises.</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>Brugerfilen %1 er ikke den, som revisionssporet registrerede for dens generation %2. Login afvises.</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>En administrator kan gendanne brugeradministrationen fra en sikkerhedskopi: tryk på &quot;Gendan fra sikkerhedskopi...&quot; og log ind med navn og adgangskode for en administrator i den sikkerhedskopi.</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>Brugerfilen %1 er skrevet af en ældre version og har ingen godkendelseskode. Kun en administrator kan logge ind; filen forsegles så, og derefter afviser alle computere en brugerfil i denne mappe uden dens kode.</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>Brugeradministrationens nøgle (&quot;[UserAdmin] key&quot; i %1) skal være et hexadecimalt tal på mindst 32 cifre (128 bit). Login afvises, indtil alle computere, der deler mappen, har sådan en nøgle.</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>Navn og adgangskode er ikke en administrators i sikkerhedskopien. Intet blev gendannet.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>Mappen %1 kan ikke låses.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>Brugeradministrationens nøgle kan ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Filen %1 kan ikke skrives: %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>%1 kunne ikke omdøbes til %2: %3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>Brugerfilen %1 tilhører en anden brugeradministrationsmappe. Login afvises.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>Brugerfilen %1 (generation %2) følger ikke af den nyeste, denne computer har set (generation %3): revisionssporet registrerer ikke hver generation imellem. Login afvises.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>Brugerfilen %1 (generation %2) er ikke registreret i revisionssporet. Login afvises.</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>En kopi af den brugerfil, den erstatter, kan ikke gemmes som %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>dens brugerfil tilhører en anden brugeradministrationsmappe</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>dens brugerfil (generation %1) er hverken den nyeste registrerede (generation %2) eller nyere, og en gendannelse kan ikke gå tilbage før den</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Brugerfilen %1 kan ikke læses: %2. Login afvises, indtil den kan læses eller er gendannet fra en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>dens brugerfil (generation %1) er ældre end den nyeste registrerede (generation %2)</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>og mappen indeholder stadig en nyere</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>og %1 er ikke en aktiv administrator i den</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>og revisionssporet registrerer, at %1 blev fjernet eller mistede administratorretten efter den</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>Brugeradministrationens nøgle på denne computer er ikke nøglen til mappen %1: den bekræfter ingen af mappens forseglede filer.</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>Der er ikke konfigureret nogen nøgle til brugeradministrationen på denne computer, og mappen %1 er forseglet med en nøgle.</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>Mappen åbnes skrivebeskyttet: der skrives intet i den, og login afvises. Nøglen angives som &quot;[UserAdmin] key&quot; i %1; alle computere, der deler mappen, skal have mappens nøgle der.</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>Login afvises indtil da.</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>Mappen %1 er forseglet med en nøgle.</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>Kontrollerer revisionssporet...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>RTD-tabelpunkt %1 er uden for området (reference 0 til 655.35, loggerværdi 0 til 65535).</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>Kalibreringsdatoerne skal ligge mellem 2000 og 2255.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; ligger uden for de år, en logger kan gemme (2000 til 2255)</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; er ikke en dato (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; er ikke et tal</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; er ikke et heltal</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; er ikke en dato (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 mangler</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>den indeholder ingen kalibrering</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>den slutter midt i en linje</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>det er kalibreringen af &quot;%1&quot;, ikke af %2</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; er for stort til loggeren</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; er for lille til loggeren: det ville blive gemt som 0</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 ligger uden for %3 til %4</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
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
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gennemsnitstemperatur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tid inden for grænser:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kinetisk temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Startet:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoppet:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
</context>
<context>
    <name>GraphScaling</name>
    <message>
        <source>Max. #%1</source>
        <comment>the fullest histogram bar</comment>
        <translation>Maks. #%1</translation>
    </message>
</context>
<context>
    <name>LoggerState</name>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Stoppet, klar til genstart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>i forsinkelse</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (fil)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hovedvindue</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibreringscertifikat</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Opdater kal.-datoer</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Aktuel tur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Maks. ture (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset temp.</translation>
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
        <translation>Kalibrering forfalder:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset fugt.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Nulstil.</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / alarmer</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Fortløbende</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Samlet</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Meget høj</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Meget lav</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. fugt.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Måleinterval</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Auto-starttid</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Auto-stoptid</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Manuel start med forsink.</translation>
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
        <translation>Registreringsvarighed</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Auto-start ved temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ringbuffer</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>med forsinkelse</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopknap aktiv</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Sluk</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Manuel genstart aktiv</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED ved behov</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD altid tændt</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>WYN aktiv</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Manuel nulstilling af alarmer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Tilføj / rediger tekst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Genvurdering</translation>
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
        <translation>Anvend på alle</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Gem og opdater data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Skabelon</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Ingen forespørgsel</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Bruger / admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Adgangskoden skal have mindst 6 tegn, heraf mindst 1 ciffer og 1 stort bogstav.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Gentag adgangskode:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Medarbejder-ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Kontoen udløber:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Adgangsniveau:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Læser</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Udlæsning</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Kode udløber (dage):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Når adgangskoden er udløbet, kan kontoen låses op af:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Tilføj besked i revisionsspor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tid før logout (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Revisionsspor</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Batchproduktion</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Produktionssti</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generer</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Stregkodelæser aktiv</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Stop logger</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Gem PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Gem loggerens PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Kontrollér firmwareversion</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. antal målinger</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Kontrollér # nulstil.</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Læs sensor (min/maks, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kontrollér dato og tid &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Sluk loggeren</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Ryd kalibrering</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Hent kalibrering fra server</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Øg beskr.-nr.</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-position</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Række:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv.:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dobbeltkontrol</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kontrollér historik</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Konfigurer loggeren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Opdater firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Justering aktiv</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibreringspunkter (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Angiv</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Hent, angiv &amp; konfigurer</translation>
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
        <translation># Punkter:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Beregn</translation>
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
        <translation>Fugtighed</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibreringsoplysninger</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Start kalibreringsprocessen</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synkroniser reference- og loggerkurver</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synk.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Første kalibrering</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Før justering</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>FJ</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Efter justering</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>EJ</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>vMD-sti:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T-ref.-fil:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>H-ref.-fil:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-sti:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilitet +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punkter:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Nøjagtighed +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Fugt. Tmin/Tmaks</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Beregn</translation>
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
        <translation>Kammerets opslagstabel</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referenceplacering</translation>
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
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Akt.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Sæt loggeren i admin-tilstand.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Sæt loggeren i brugertilstand.</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Tilslut loggeren igen for at opdatere dataene.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Flet</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Fugt.-sti:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-sti:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Endelig sti:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>Erklæring fra PMD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Erklæring for parti</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Erklæring for batch</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Opret PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Læs CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synk. tid</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Hent fra konfig.</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Kontrollér CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Opret erklæring</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Varmerapport</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Gem alle filer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>Opdater PMD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Søg efter opdatering</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synkroniser RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Dataloggere / filer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Gendannelsestilstand</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Genvurder</translation>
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
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Enhedsliste</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <source>Create new p1Lcd file</source>
        <translation>Opret ny p1Lcd-fil</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>Opret ny p2-fil</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Indlæs skabelon</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Gem tekst</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Gem tekstfil</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Gem Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Gem Excel-fil</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Gem PDF-fil</translation>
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
        <translation>Luk denne fil</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Luk alle filer</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programmer logger</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Hent kalibreringsdatoer</translation>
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
        <translation>Opret ny p1-fil</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Angiv alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Nulstil alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Angiv alle som første kalibrering</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Nulstil alle første kalibreringer</translation>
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
        <translation>Hent kalibrering fra skyen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Åbn kalibreringsfil</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Fanen Produktion</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Eksporter batch som Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Eksporter batch som tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Eksporter batch som PDF</translation>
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
        <translation>Sikkerhedskopi af bruger / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Gendan bruger / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Angiv alle &quot;Før justering&quot;</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Nulstil alle &quot;Før justering&quot;</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Angiv alle &quot;Efter justering&quot;</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Nulstil alle &quot;Efter justering&quot;</translation>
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
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>Den nye adgangskode skal være forskellig fra de tidligere adgangskoder.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Tid før logout ændret: %1 min</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>maks.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Brugt hukommelse:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Ingen flere ture tilbage.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Omg. temp.</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Ryd kalibrering fra loggeren: </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Hent kalibreringsfil fra serveren: </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>Kalibrering ikke angivet: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Skriv kalibrering til loggeren: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Hent kalibreringsdatoer: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Åbn kalibreringsfiler</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nye kalibreringskoefficienter overføres til loggeren ved næste konfiguration.</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>Kalibrering gemt: </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Kalibreringsfilen kunne ikke skrives til &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Loggerens kalibreringsmappe</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-mappe til kalibreringsrapport</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Åbn referencekalibreringsfil</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Automatisk kalibreringsrapport: stoppet!</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Du har ikke tilladelse til at konfigurere loggere.</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>Du har ikke tilladelse til at åbne eller lukke datafiler.</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>Du har ikke tilladelse til at ændre indstillingerne.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Kun en administrator må gøre dette.</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Indtast først loggerens adgangskode.</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Der skrives intet til loggeren %1: %2.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguration mislykkedes, logger: </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>Konfigurationsfanen viser en anden logger: intet blev skrevet.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Loggerens PDF-skabelon kunne ikke oprettes: intet blev skrevet til loggeren.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Loggerens PDF-skabelon kunne ikke forberedes: intet blev skrevet til loggeren.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Tidspunktet for autostart er overskredet.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Tidspunktet for autostop er overskredet.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Konfigurer logger: </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Konfiguration gemt, intet skrevet til en logger: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Klar, frakobl venligst loggeren: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Bemærk, at du har valgt startindstillinger, der kan indtræffe, efter at auto-stoptiden er nået, hvilket afslutter registreringen.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Den valgte skabelon passer ikke til den aktuelle enhed: </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>Skabelonen kunne ikke læses: </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Denne hjemmemappe findes ikke: </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>Firmwaren kan kun opdateres på en tilsluttet logger.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Tilpas til skærmen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nulstil zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Vis titel</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Vis forklaringer</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Gem graf som billede</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Sæt grafens område til temperatur-PDF</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Sæt grafens område til fugtigheds-PDF</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Angiv rapportens start</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Angiv rapportens slut</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Kopiér graf til udklipsholderen.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Ikke gemt: </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Intet blev kopieret: %1 er ikke oprettet (Opret PDF).</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>Intet blev kopieret: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>Du har ikke tilladelse til at åbne datafiler.</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>Denne fil kunne ikke åbnes:</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>Disse filer kunne ikke åbnes:</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>Det er ikke en datafil: navnet ender ikke på .pmd.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Den kan ikke læses: %1.</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>Det er ikke datafilen fra en loggermodel, som dette program læser.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Indholdet er beskadiget eller ufuldstændigt.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>Du har ikke tilladelse til at ændre produktionsindstillingerne.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmemappe</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>Du har ikke tilladelse til at gemme eller eksportere datafiler.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gemt:</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Gem fil som...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstfiler (*.txt);;Excel-filer (*.csv);;PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>Datasættet blev lukket i mellemtiden; intet blev skrevet.</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Intet skrevet: navnet skal ende på .pmd, .txt, .csv eller .pdf.</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>Mappen findes ikke: %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>Filen er skrivebeskyttet: %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>Der kan ikke skrives i mappen: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>PDF-filen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>Datasættet er ikke længere åbent.</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Der findes ingen PDF-rapport for denne type logger.</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>Datasættet indeholder ingen data til en rapport.</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>Der kunne ikke dannes et filnavn i mappen.</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Valgte loggere af en anden model, udeladt af rapporten: %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1: ingen datafil at skrive ved siden af</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Annulleret efter %1 af %2 rapporter; de øvrige blev ikke skrevet.</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>Disse filer kunne ikke skrives:</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>For mange mislykkede login. Vent %1 s før næste forsøg.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Bruger: %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Brugerfilen %1 kunne ikke skrives. Den nye adgangskode gælder kun, indtil programmet afsluttes.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Advarsel!

Forkert adgangskode, prøv igen...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>Brugerfilen %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Revisionsspor for %1: intakt, poster: %2.</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Revisionsspor for %1: BRUDT fra post %2. Det er ændret uden for programmet; gendan det fra en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Revisionsspor for %1: ældre fil uden beskyttelse mod manipulation.</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>Revisionsspor for %1: ingen poster.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Dette brugernavn er optaget: </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>Dette medarbejdernummer er optaget: %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Sti til gendannelse</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Destinationssti til sikkerhedskopi</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Sikkerhedskopi færdig.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Gennemført</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sikkerhedskopi mislykkedes.
Fejl</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Gendannelse mislykkedes.
Fejl</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Gendannelse færdig.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Gennemført
Genstart programmet...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Genvurdering: %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Loggere, datafiler, grafer, rapporter og konfiguration virker alle uden den. Producentens side, søgning efter opdateringer, udveksling af kalibrering og hentning af firmware kræver dens adresse.</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>Adressen angives i denne fil under [Server]; programmet læser den ved start:</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>Loggerens batteri er for svagt til at konfigurere den.</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>Loggeren har ingen ture tilbage at registrere.</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Vælg først, hvordan loggeren starter: &quot;%1&quot;, &quot;%2&quot; eller &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>Klik først på en skabelonknap.</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>Denne skabelonknap er allerede aktiveret.</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>Denne skabelonknap er allerede deaktiveret.</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Vælg én post: dens genvurderingsvindue anvendes så på alle åbne poster.</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>Indtast først kalibrerings-ID&apos;et.</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Vælg først en eksisterende mappe til PDF-rapporterne.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>En rapport er stadig ved at blive skrevet: vent på den, eller annuller den.</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>Dette datasæt er en datafil, ikke en logger: kun en tilsluttet logger kan konfigureres.</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>Dette nye datasæt er ikke en logger: kun en tilsluttet logger kan konfigureres.</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>Dette konfigurerer loggeren.
Alle data i loggerens hukommelse bliver slettet. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>Datasættet med serienummer %1 er ikke en tilsluttet logger: intet skrives.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1:
%2
Ændringer, der foretages nu, går tabt, når programmet startes igen.</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>Flettede kalibreringsfiler, der ikke blev skrevet:</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>Forsegl brugerfilen nu?</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>Brugerfilen %1 kunne ikke forsegles.</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>Brudte dage i revisionssporet blev erstattet; hver gemmes ved siden af under et navn, der ender på &quot;.broken-&quot; og tidspunktet for gendannelsen: %1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>Disse dage i revisionssporet er stadig brudte eller mangler: %1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Genstart programmet...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>Revisionsspor for alle dage (%1): intakt.</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>Revisionsspor for alle dage (%1): brudte dage: %2; manglende dage: %3. Gendan dem fra en sikkerhedskopi (Gendan bruger / admin).</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>Revisionssporet kunne ikke skrives, så dette er ikke registreret i det:</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>Revisionssporet kunne ikke skrives, så dette blev ikke udført:</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>Dens hoved angiver en logger af en anden model end dens modelbyte: den læses ikke som nogen af dem.</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>Dens hoved giver målingerne ingen gyldig tid: starten er ingen dato, eller intervallet er 0.</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>Den er kortere end en p2-konfiguration (%1 byte).</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>Mappen gemmer en kopi af sin nyeste brugerfil (generation %1). Vil du gendanne den med det navn og den adgangskode, der lige er indtastet? Vælg Nej for i stedet at gendanne fra en sikkerhedskopimappe.</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>Dens markør hører til en anden loggerfamilie end dens modelbyte: den læses ikke som nogen af dem.</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>Ingen registrering er valgt: rapporten ville ikke vise noget.</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>Intet er åbent: der er ingen registrering at gemme eller eksportere.</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>En p2-konfiguration indeholder ingen målinger: den gemmes eller eksporteres ikke som datafil.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>Kommandoen kunne ikke skrives til loggeren %1</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>Logout for %1 lukkede det, der stadig var åbent: %2. Det, der ikke var gemt der, blev kasseret.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>Loggerens adgangskode</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>Skabelonknap</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>Sikkerhedskopiens brugerfil er ældre end mappens nyeste, som blev beholdt; revisionssporets dage kom fra sikkerhedskopien.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>Den %1 gendannede %2 brugeradministrationen fra en sikkerhedskopi (brugerfil generation %3).</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>Annulleret efter %1 af %2 filer; de øvrige blev ikke skrevet.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>Loggerens egen PDF-rapport kan ikke vise disse bogstaver og udskriver &quot;?&quot; i stedet:

%1

Teksterne forbliver som indtastet, og dette programs rapporter viser dem fuldt ud. Konfigurer loggeren med dem alligevel?</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>Der findes endnu ingen administrator i %1. Log ind som &quot;admin&quot; med en tom adgangskode, og vælg derefter administratorens adgangskode.</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>Mappen %1 er allerede i brug: log ind som en af dens administratorer for at slå brugeradministrationen til.</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>Denne computer åbner brugeradministrationens mappe %1 for første gang: log ind med navn og adgangskode for en af dens brugere.</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>Lukkes denne dialog, forbliver brugeradministrationen slået fra på denne computer.</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>Dette login blev afvist: der findes endnu ingen brugerfil i %1, så den eneste bruger er &quot;admin&quot;, som endnu ikke har nogen adgangskode. Log ind som &quot;admin&quot; med en tom adgangskode, og vælg derefter dens adgangskode.</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>Kun en administrator kan slå brugeradministrationen til.</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>Brugeradministrationen forbliver slået fra: login blev lukket, før nogen loggede ind. Intet afvises, og intet skrives i dens mappe. Sæt flueben ved &quot;21 CFR Part 11&quot; i Indstillinger for at starte den igen.</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>Brugeradministrationen er ikke slået til i denne kørsel af programmet: ingen er logget ind, så ingen logges ud.</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>generation %1 af brugerfilen er fortrudt, med det, den ændrede i brugerne.</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>generation %1 til %2 af brugerfilen er fortrudt, med det, de ændrede i brugerne.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>Den %1 gendannede %2 brugeradministrationen fra en sikkerhedskopi, hvis brugerfil (generation %3) er ældre end den nyeste kendte (generation %4): %5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Åbner filer...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>Den er større end %1 kB, langt mere end en indstillingsfil indeholder.</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>En serialiseret værdi i den angiver mere, end den indeholder.</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>Den indeholder en serialiseret værdi af en art, som ingen indstillingsfil indeholder.</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>Den indeholder serialiserede værdier, der er indlejret for dybt.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Den kan ikke læses.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Klar: Tilslut en %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Klar: Tilslut en logger...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Vælg en skabelon</translation>
    </message>
</context>
<context>
    <name>ValueFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 sek.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of values</comment>
        <translation>%1 til %2</translation>
    </message>
</context>
</TS>
