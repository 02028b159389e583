<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Bedrijfsnaam</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Applicatienaam</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 3/12/2026: Linux-editie + standaardinstellingen van het LCD-menu behouden de gekozen items + correctie controle wachtwoordlengte&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 2/18/2026: ondersteuning firmware 4.24 + ondersteuning firmware 5.21 + correctie vochtigheidsas&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 1/26/2026, validatierapport voor meervoudige selectie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 1/4/2026: ondersteuning firmware 4.06 + ondersteuning firmware 1.07 + instelling activeringsenergie voor MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 12/13/2025, ondersteuning firmware 3.07 + correctie zomertijd in de starttijd&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 11/20/2025: correctie klokcontrole + back-up en herstel van de gebruikersgegevens + F0-letaliteit in het rapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 10/29/2025: sjabloonknoppen met afbeeldingen + gebruikersbeheer met audittrail + automatisch afmelden&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 10/7/2025: configuratiesjablonen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 9/15/2025: keuze van het PDF-bereik voor p1LcdRi-loggers + configuratieprofielen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 8/23/2025: correctie startvertraging langer dan een dag&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 8/1/2025: beschrijving in de PDF + LCD-menu-instellingen voor p1Lcd-loggers + correctie klokcontrole&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 7/10/2025: ondersteuning firmware 5.17 + correctie zomertijd in de starttijd + vertraging van de startknop op het LCD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 6/17/2025: correctie loggers verwijderd tijdens het uitlezen + ondersteuning firmware 3.29 + loggerwachtwoord&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 5/26/2025: tijd binnen limieten&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 5/4/2025: alarmduur in de statistieken&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 4/11/2025: ondersteuning firmware 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 3/20/2025: PDF-rapport met gegevenslijst&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 2/26/2025: correctie loggers verwijderd tijdens het uitlezen + startpagina + TXT-export&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 2/4/2025: ondersteuning firmware 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 1/12/2025, correctie loggers verwijderd tijdens het uitlezen + controle op updates + correctie positie grafieklegenda&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 12/21/2024: correctie lege registraties + automatisch opslaan na uitlezen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 11/29/2024, correctie lege registraties&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 11/6/2024, ondersteuning firmware 1.19 + keuze van de tijdzone + ondersteuning firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 10/15/2024: Portugese vertaling + ondersteuning firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 9/23/2024: ondersteuning firmware 1.13 + Nederlandse vertaling&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 8/31/2024: correctie decimaalteken in exports + ondersteuning firmware 2.08 + correctie klokcontrole&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 8/9/2024: Poolse vertaling + Deense vertaling + correctie lange beschrijvingen in de PDF&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 7/18/2024, ondersteuning firmware 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 6/25/2024: Chinese en Japanse PDF-labels + correctie weergave alarmvertraging&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 6/3/2024: ondersteuning firmware 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 5/12/2024: nanoK-loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 4/20/2024: ondersteuning firmware 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 3/28/2024: correctie maximale duur + Vintor-loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 3/6/2024, ondersteuning firmware 4.24 + correctie paginering rapporttabel + ondersteuning firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 2/13/2024: correctie vochtigheidsas&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 1/21/2024: Wd1-serie + ondersteuning firmware 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 12/30/2023, Rilo-loggers + p2-loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 12/8/2023, correctie statistieken bij één meting&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 11/15/2023, ondersteuning firmware 3.13 + ondersteuning firmware 4.28 + Tuvo-boxloggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 10/24/2023: lichtkanaal + ondersteuning firmware 1.29 + cryogeen bereik&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 10/2/2023, correctie vervaldatum kalibratie + ondersteuning firmware 4.18 + ondersteuning firmware 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 9/10/2023: RTD-sondetabel&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 8/18/2023: varianten met externe sonde + correctie paginering rapporttabel + correctie melding opgeslagen bestand&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 7/27/2023, optie LCD altijd aan + ondersteuning firmware 6.02 + ondersteuning firmware 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 7/5/2023: correctie positie grafieklegenda + correctie lange beschrijvingen in de PDF + optie alarmpieptoon&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 6/12/2023, optie handmatige herstart + correctie statistieken bij één meting&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 5/21/2023: ondersteuning firmware 3.15 + optie stopknop + correctie weergave alarmvertraging&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 4/29/2023: ondersteuning firmware 1.25 + start op temperatuur&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 4/6/2023: ritmodus + lusregistratie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 3/15/2023: ondersteuning firmware 6.08 + correctie CSV-scheidingsteken&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 2/21/2023: correctie CSV-scheidingsteken + herbeoordeling over een gekozen tijdvenster&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 1/29/2023: correctie statistieken bij één meting + kleurthema&apos;s voor de grafiek&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 1/7/2023, JPG-export van de grafiek + ondersteuning firmware 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 12/16/2022: ondersteuning firmware 3.13 + tracer en zoom in de grafiek + ondersteuning firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 11/24/2022: correctie verificatie na configuratie + markeringen in de grafiek + correctie batterijniveau bij oude firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 11/1/2022: aantekeningen in de grafiek + ondersteuning firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10/10/2022, jaarlijks productielogboek + firmware-upgrade vanaf de server + firmwaregeschiedenis&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 9/18/2022: correctie batterijniveau bij oude firmware + correctie wachtwoordvraag&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 8/26/2022: correctie positie grafieklegenda + ondersteuning firmware 4.18 + correctie CSV-scheidingsteken&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 8/4/2022, correctie lege registraties&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 7/13/2022, kalibratie met maximaal zeven punten + vochtigheidskalibratie + ondersteuning firmware 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 6/20/2022: samenvoegen van kalibraties + kalibratiedatums van de server&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 5/29/2022: kwaliteitsrapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 5/7/2022: ondersteuning firmware 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 4/15/2022: correctie weergave alarmvertraging + nauwkeurigheidsverklaring voor een partij + protocol voor hittebehandeling&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 3/23/2022: correctie klokcontrole&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 3/1/2022: CSV-bestand met ruwe gegevens bij het validatierapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 2/7/2022, F0-letaliteit in het rapport + instelling activeringsenergie voor MKT + validatierapport voor meervoudige selectie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 1/15/2022: correctie startvertraging langer dan een dag + back-up en herstel van de gebruikersgegevens + ondersteuning firmware 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 12/24/2021: ondersteuning firmware 4.24 + correctie startvertraging langer dan een dag&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 12/2/2021, correctie lange beschrijvingen in de PDF + correctie statistieken bij één meting&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 11/9/2021: automatisch afmelden&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 10/18/2021: sjabloonknoppen met afbeeldingen + gebruikersbeheer met audittrail&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 9/26/2021: ondersteuning firmware 1.21 + configuratiesjablonen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 9/3/2021: configuratieprofielen + correctie paginering rapporttabel&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 8/12/2021, keuze van het PDF-bereik voor p1LcdRi-loggers + correctie maximale duur&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 7/21/2021: LCD-menu-instellingen voor p1Lcd-loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 6/29/2021, beschrijving in de PDF + correctie Fahrenheit-grenzen + ondersteuning firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6/6/2021, vertraging van de startknop op het LCD + ondersteuning firmware 3.07 + correctie statistieken bij één meting&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 5/15/2021, correctie weergave alarmvertraging + loggerwachtwoord&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 4/23/2021: correctie vervaldatum kalibratie + tijd binnen limieten&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 3/31/2021: correctie positie grafieklegenda + correctie vervaldatum kalibratie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 3/9/2021, alarmduur in de statistieken&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 2/15/2021: TXT-export + PDF-rapport met gegevenslijst&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 1/23/2021: correctie klokcontrole + ondersteuning firmware 3.13 + ondersteuning firmware 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1/1/2021: startpagina + ondersteuning firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 12/10/2020: ondersteuning firmware 4.00 + correctie wachtwoordvraag + correctie paginering rapporttabel&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 11/18/2020, ondersteuning firmware 5.05 + ondersteuning firmware 6.14 + controle op updates&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 10/26/2020: correctie batterijniveau bij oude firmware + keuze van de tijdzone + automatisch opslaan na uitlezen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 10/4/2020: Nederlandse vertaling + Portugese vertaling&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 9/12/2020: Deense vertaling + correctie loggers verwijderd tijdens het uitlezen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 8/20/2020, Chinese en Japanse PDF-labels + Poolse vertaling + ondersteuning firmware 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 7/29/2020: Vintor-loggers + nanoK-loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7/7/2020: ondersteuning firmware 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 6/14/2020, correctie wachtwoordvraag + Wd1-serie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 5/23/2020: p2-loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 5/1/2020, correctie lange beschrijvingen in de PDF + correctie zomertijd in de starttijd&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 4/8/2020: Rilo-loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 3/17/2020: cryogeen bereik + Tuvo-boxloggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 2/24/2020: lichtkanaal + correctie weergave alarmvertraging&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2/2/2020: correctie batterijniveau bij oude firmware + ondersteuning firmware 1.21 + correctie decimaalteken in exports&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 1/10/2020: correctie Fahrenheit-grenzen + RTD-sondetabel + ondersteuning firmware 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 12/19/2019: varianten met externe sonde + correctie CSV-scheidingsteken&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 11/27/2019, optie LCD altijd aan&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 11/4/2019: correctie paginering rapporttabel&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 10/13/2019: optie alarmpieptoon&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 9/21/2019: correctie paginering rapporttabel + correctie klokcontrole + ondersteuning firmware 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 8/29/2019: correctie lange beschrijvingen in de PDF + optie handmatige herstart + correctie paginering rapporttabel&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 8/7/2019: start op temperatuur + ondersteuning firmware 4.12 + optie stopknop&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 7/16/2019: correctie wachtwoordvraag&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 6/24/2019: lusregistratie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 6/1/2019, ritmodus + ondersteuning firmware 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 5/10/2019: herbeoordeling over een gekozen tijdvenster&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 4/18/2019: correctie klokcontrole&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 3/26/2019: JPG-export van de grafiek + kleurthema&apos;s voor de grafiek&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 3/4/2019: tracer en zoom in de grafiek&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 2/10/2019, firmwaregeschiedenis + aantekeningen in de grafiek + markeringen in de grafiek&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 1/18/2019: firmware-upgrade vanaf de server + ondersteuning firmware 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 12/27/2018: jaarlijks productielogboek&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 12/5/2018: correctie verificatie na configuratie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 11/12/2018: kalibratiedatums van de server + kalibratie met maximaal zeven punten + vochtigheidskalibratie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 10/21/2018: samenvoegen van kalibraties + correctie batterijniveau bij oude firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 9/29/2018, kwaliteitsrapport + correctie decimaalteken in exports + correctie maximale duur&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 9/7/2018: nauwkeurigheidsverklaring voor een partij + ondersteuning firmware 5.27 + protocol voor hittebehandeling&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 8/15/2018: ondersteuning firmware 2.04 + CSV-bestand met ruwe gegevens bij het validatierapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 7/24/2018, correctie lange beschrijvingen in de PDF + correctie maximale duur&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 7/2/2018: validatierapport voor meervoudige selectie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 6/9/2018: correctie wachtwoordvraag + ondersteuning firmware 3.07 + instelling activeringsenergie voor MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 5/18/2018: correctie melding opgeslagen bestand&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 4/26/2018: F0-letaliteit in het rapport&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 4/3/2018, automatisch afmelden + back-up en herstel van de gebruikersgegevens&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 3/12/2018, gebruikersbeheer met audittrail&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 2/18/2018: correctie loggers verwijderd tijdens het uitlezen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 1/27/2018: ondersteuning firmware 5.13 + sjabloonknoppen met afbeeldingen + correctie loggers verwijderd tijdens het uitlezen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 1/4/2018: configuratiesjablonen + correctie loggers verwijderd tijdens het uitlezen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 12/13/2017, correctie wachtwoordvraag + configuratieprofielen&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 11/21/2017: correctie batterijniveau bij oude firmware + correctie weergave alarmvertraging&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 10/29/2017: keuze van het PDF-bereik voor p1LcdRi-loggers&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 10/7/2017: LCD-menu-instellingen voor p1Lcd-loggers + ondersteuning firmware 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Geschreven en onderhouden door het ontwikkelteam van PemtoManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
</context>
<context>
    <name>CAppConfig</name>
    <message>
        <source>The configuration file %1 is not used: %2 The server, the cipher key and the user administration key it sets are not known until it is put right.</source>
        <translation>Het configuratiebestand %1 wordt niet gebruikt: %2 De server, de coderingssleutel en de sleutel van het gebruikersbeheer die het instelt, zijn onbekend totdat het is hersteld.</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>Uit %1 weggelaten kamer-opzoektabellen: %2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>De kamer-opzoektabellen %1 worden geweigerd: %2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Verificatie mislukt, logger: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Configuratie mislukt, logger: </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>de logger heeft niet op tijd op het klokcommando geantwoord</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>de logger gaf een kloktijd terug die niet te lezen is</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>de klok van de logger loopt %1 s voor</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>de klok van de logger loopt %1 s achter</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>het gegevensbestand kon niet worden teruggelezen</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>headerbyte %1 wijkt af van wat is geschreven</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>de PDF van de logger wijkt af van de geschreven PDF</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>het klokcommando kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>de PDF van de logger kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>het gegevensbestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Logger wordt geverifieerd: </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>de commando&apos;s die de configuratie starten konden niet worden geschreven</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>geen logger die wordt teruggelezen</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>het station van de logger is er niet (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>het gegevensbestand staat niet meer op het station: %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>het gegevensbestand op het station is niet van deze logger: %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>Configuratie niet geverifieerd, logger: </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>het station &quot;%1&quot; (%2) verdween tijdens de configuratie</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>de PDF van de logger kon niet worden teruggelezen</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 eindigt vóór byte %2 van wat is geschreven</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 bevat meer bytes dan er zijn geschreven, vanaf byte %2</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 leest byte %2 terug als %3 waar %4 is geschreven</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>De server heeft niet binnen %1 seconden geantwoord.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>De server antwoordde %1 %2.</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>Het antwoord is groter dan de %1 kB die zo&apos;n antwoord mag bevatten.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>De server stuurde het verzoek door naar %1, dat niet de ingestelde server is: het is niet gevolgd.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>geen adres</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>het is afgebroken</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>De server heeft het verzoek %1 keer doorgestuurd zonder het te beantwoorden (laatst naar %2): een lus van doorverwijzingen, die niet verder wordt gevolgd.</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>De server heeft zijn antwoord verzonden in een codering waarom niet is gevraagd (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>Het gecomprimeerde antwoord van de server kan niet worden gelezen: %1.</translation>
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
        <translation>de gedeelde instellingenmap %1 is niet bereikbaar</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>het wordt geweigerd (%1); de gedeelde instellingen zijn niet opgeslagen</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>Het instellingenbestand %1 is niet gelezen en opzijgezet als %2: %3 Het programma start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen: %2 Het kon ook niet opzij worden gezet; verplaats het en start het programma opnieuw.</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>Het gedeelde instellingenbestand %1 wordt niet gebruikt: %2 De eigen instellingen van deze computer worden gebruikt.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Er is geen bestand gekozen.</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>Het kalibratiebestand %1 wordt geweigerd: %2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>Het bevat geen instellingen van dit programma (geen &quot;appVersion&quot; onder [Settings]).</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Het is een named pipe, geen bestand.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Het is een apparaat, geen bestand.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Het is een socket, geen bestand.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>Het is een symbolische koppeling, geen bestand.</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>Het is groter dan %1 kB, veel meer dan zo&apos;n bestand bevat.</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>slechts %1 van %2 bytes bereikten de schijf</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>een wijziging ligt buiten het bestand</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>het bestand kon niet volledig worden geschreven</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>de waarde van %1 zou niet worden teruggelezen zoals ze is</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware-upgrade</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loggertype:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Huidige firmwareversie:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nieuw firmwarebestand:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nieuwe firmwareversie:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Firmware controleren</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>Deze logger accepteert geen firmwarebestand.</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>Het firmwarebestand kan niet voor deze logger worden gebruikt.</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>De gegevens van de logger zijn bewaard in %1</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Firmware-upgrade voorbereiden</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Upgrade voltooid...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>De logger heeft niet binnen %1 s geantwoord.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Wachten tot de logger opnieuw is opgestart...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>Er is een andere logger in de plaats aangesloten: er is niets naar geschreven.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Firmware uploaden...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Logger opnieuw configureren...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>Er is een andere logger in de plaats aangesloten: er is niets geconfigureerd.</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>De logger is niet aangesloten.</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>Het firmwarebestand bevat geen versie.</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>Uit het serienummer van de logger kan geen bestandsnaam voor de veiligheidskopie worden gevormd.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>De gegevens van de logger konden niet in %1 worden opgeslagen: er is niets naar de logger geschreven.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Firmware uploaden</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Logger herstarten</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>De firmware kon niet naar de logger worden geschreven.</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>De logger is teruggekomen zonder de nieuwe firmware: er is niets geconfigureerd.</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>De veiligheidskopie kon niet worden gelezen: er is niets geconfigureerd.</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>De logger bevat niet de configuratie die is geschreven.</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>De configuratie kon niet naar de logger worden geschreven.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>De firmwarelijst van de server noemt geen firmwarebestand.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>Het firmwarebestand %1 van de server is niet bedoeld voor deze logger.</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmware-upgrade... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Het bestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>Het upgradeverzoek kon niet naar de logger worden geschreven</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>De klokopdracht kon niet naar de logger worden geschreven</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>De firmware kon niet naar de logger worden geschreven</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>geen recordteken &apos;:&apos;</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>geen hexadecimaal cijfer</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>record te kort</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>recordlengte komt niet overeen met het aantal bytes</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>controlesom van het record onjuist</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>Firmwarebestand, regel %1: %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>gegevens na het eindrecord</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>uitgebreid adresrecord zonder twee databytes</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>Firmwarebestand: het eindrecord ontbreekt</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Firmwarebestand: de laatste regel is niet het eindrecord %1</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Kan het firmwarebestand %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Kan het firmwarebestand %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>Het firmwarebestand %1 is te groot</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Kan de firmware-image %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>De firmware-image heeft %1 bytes; deze logger heeft er %2 nodig</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>De firmware-image is beschadigd (controlewoord op %1 onjuist)</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>Dit loggermodel accepteert geen firmware-image</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>Het firmwarebestand %1 is te groot voor deze logger</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 is geen firmwarebestand (*.hex, *.pmf)</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>De firmware is voor hardwareversie %1; deze logger heeft hardwareversie %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>Het firmwarebestand %1 is genoemd naar versie %2 maar bevat versie %3</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 noemt geen firmware-image van een loggermodel en -versie</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>Het firmwarebestand %1 is niet voor deze logger: de naam van een %2-firmwarebestand begint met &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 is niet het gegevensbestand van deze logger</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>Firmware voor hardwareversie %1 past niet bij deze logger (hardwareversie %2)</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>De firmware-image is voor hardwareversie %1, niet %2</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>De firmware-upload kon niet bij de logger worden aangekondigd</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>De logger heeft geen opdracht gekregen om de nieuwe firmware over te nemen</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>Het schrijven van de firmware naar de logger is mislukt</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>Het vergrendelingsbestand %1 wordt sinds %2 door een ander programma vastgehouden.</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>Het vergrendelingsbestand %1 wordt sinds %5 vastgehouden door %2 op de computer %3 (proces %4).</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>Het vergrendelingsbestand %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Het vergrendelingsbestand %1 kan niet worden gebruikt: %2.</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>het bevat geen vergrendeling</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>PemtoManager is al actief.</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>Het opent %1.</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>Het kon niet worden gevraagd %1 te openen.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Zorg ervoor dat u de juiste lokale tijdzone kiest.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Ga naar &quot;Voorkeuren&quot; om de tijdzone te wijzigen</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Actuele waarde</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Metingen</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / tijd</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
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
        <translation>Standaard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-opties</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarmen tonen</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./vocht. afwisselen</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Vocht. groot / temp. klein</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Temp. tonen/30s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-bereiken</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Volledig</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Max / min instellen</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>het station (%1) verdween</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>het station &quot;%1&quot; (%2) verdween</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Kan het PDF-sjabloon %1 van de logger niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 is geen PDF-bestand.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>Het PDF-sjabloon %1 van de logger is te groot: de logger kan niet al zijn velden adresseren.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>Het PDF-sjabloon %1 van de logger bevat tekens die niet geëscapet zijn; de grootte kan niet behouden blijven.</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Kan het PDF-sjabloon %1 van de logger niet schrijven: %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Het kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>Het is te groot voor het gegevensbestand van een logger (meer dan %1 MB).</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>Het is korter dan de header van een logger.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>Het sjabloon %1 is gemaakt voor een &quot;%2&quot;-logger; deze logger is een &quot;%3&quot;. Er is niets geladen.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>Het sjabloon %1 is gemaakt voor een &quot;%2&quot;-logger met andere sensoren of een andere geheugengrootte dan deze. Er is niets geladen.</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Het sjabloon kon niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>De map kon niet worden aangemaakt: %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>Er kon geen bestandsnaam binnen het basispad worden gevormd.</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Bestanden zijn opgeslagen:</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Logger opnieuw laden: </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>Het begint niet zoals de gegevensbestanden van deze logger.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>De inhoud is beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>Het gegevensbestand %1 van de logger wordt niet gelezen: %2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>Het automatisch opslaan kon deze bestanden niet schrijven:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Geen wachtwoord</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nieuw wachtwoord invoeren</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Nieuw wachtwoord opnieuw invoeren</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>De logger kan dit wachtwoord niet opslaan: gebruik Latin-1-tekens behalve ÿ</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maximale wachtwoordlengte: 16 tekens</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Deze logger / dit bestand is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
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
        <translation>Tijd/datum (dd/mm/jj)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Metingen</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Opmerkingen:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>Het PDF-sjabloon van de logger is niet geschreven: %1 &quot;%2&quot; bevat &quot;%3&quot;, wat de logger zou aanzien voor een van zijn eigen velden.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>Het PDF-sjabloon van de logger is niet geschreven: %1 kan niet worden vervangen.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>Het PDF-sjabloon van de logger is niet geschreven: geen p1Lcd-logger.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Eenmalig int. temp.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Geconf. ritduur:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-eenheid:</translation>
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
        <translation>Temp.-bereik:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Meetinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startvertraging:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter niet ingesteld</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Geconfigureerd door:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Geconfigureerd op:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Overzicht / statistieken</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>Het PDF-sjabloon van de logger is niet geschreven: de PDF-bibliotheek kon geen document starten.</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Technische gegevens &amp; configuratie</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmen (tijd boven / onder alarmgrenzen)</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze p1Lcd met een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Deze p1Lcd met een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F) is gekalibreerd in de kalibratiekamer van Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>Het PDF-sjabloon van de logger is niet geschreven: %1 kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Deze p1Ri met een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F) is gekalibreerd in de kalibratiekamer van Pemto.</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze p1HT met een nauwkeurigheid van +/-0,2°C van -40°C tot +125°C (-40°F tot +257°F) en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze p1Ri met een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Deze p1RiH met een typ. nauwkeurigheid voor relatieve vochtigheid van 1,8 %RH van 0 tot 100%RH, responstijd (T63%) 4 s en een resolutie van 0,01 %RH.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>Het PDF-sjabloon van de logger is niet geschreven: geen Tuvo-logger.</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>Deze p1Lcd met een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F) is getest in de klimaatkamer van Pemto.</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Pemto-protocol virushittebehandeling    Bestand aangemaakt:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Kwaliteitsrapport                 Bestand aangemaakt op:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ritten:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gemiddelde temperatuur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tijd binnen limieten:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Gem. kinetische temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestart op:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve markeringen:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestopt op:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>De gebruikte referentieapparatuur is herleidbaar naar het National Institute of Standards and Technology. Apparaat:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Nauwkeurigheidsverklaring: </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Overzicht / statistieken         Bestand aangemaakt op:</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze p1Lcd heeft een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Herbruikbaar temp./vocht.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Herbruikbaar ext. temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Herbruikbaar int. temp.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Vochtigheid %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Deze p1Lcd heeft een nauwkeurigheid van ±2.0%RH van 0%RH tot 90%RH.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Deze p1Lcd heeft een nauwkeurigheid van ±0.3°C van -40°C tot +80°C.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>Het PDF-sjabloon van de logger is niet geschreven: de PDF-bibliotheek kon geen pagina toevoegen.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>Het PDF-sjabloon van de logger is niet geschreven: geen p1LcdRi-logger.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Deze p1Lcd heeft een nauwkeurigheid van ±0.2°C van -40°C tot +80°C en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Deze p1Lcd heeft een nauwkeurigheid van ±0.3°C van -40°C tot +130°C.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Vocht.-bereik:</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Deze p1Lcd met een nauwkeurigheid van +/-0,2°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F) is gekalibreerd in de kalibratiekamer van Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>Het PDF-sjabloon van de logger is niet geschreven: geen p1Ri-logger.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Herbruikbaar hoge temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Herbruikbaar int. temp./vocht.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Deze p1Ri met een typ. temperatuurnauwkeurigheid van +/-0,2°C van -40°C tot +80°C (-40°F tot +176°F), responstijd (T63%) 2 s en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze p1Ri heeft een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Deze p1Lcd met een typ. nauwkeurigheid voor relatieve vochtigheid van 1,8 %RH van 0 tot 100%RH, responstijd (T63%) 4 s en een resolutie van 0,01 %RH.</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Herbruikbare slimme logger</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serienr. sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/statistieken</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Deze Rilo met een nauwkeurigheid van +/-0,5°C bij -40°C tot -10°C, +/-0,3°C bij -10°C tot 80°C (+/-0,9°F bij -40°F tot 14°F, +/-0,6°F bij 14°F tot 176°F) en een resolutie van 0,01°C (°F) is voor temperatuur gekalibreerd in de kalibratiekamer van Calvirex Recorders.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maximale vochtigheid:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimale vochtigheid:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gemiddelde vochtigheid:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Meerdere</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In startvertraging</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Metingen bereikt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Volgende kalibratie:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Vocht.</translation>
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
        <translation>Aaneengesloten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Buiten limiet</translation>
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
        <translation>niet ingesteld</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Bestand aangemaakt op:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Bestand aangemaakt door:</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Geen van de geselecteerde loggers is een p1LcdRi-logger met een registratie.</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>Het interval van de referentielogger is 0 s, dus de cyclus heeft geen stappen.</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>De cyclus bevat bij het interval van de referentielogger meer dan %1 stappen: de registraties liggen te ver uit elkaar.</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>De PDF-bibliotheek kon het rapport niet beginnen.</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Dit rapport is gegenereerd met de volgende ruwe gegevensset:</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Start cyclus:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Einde cyclus:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duur cyclus:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Loggers:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Hoogste:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Laagste:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>De gebruikte referentieapparatuur is herleidbaar naar het National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Warme &amp; koude punten</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Hoge &amp; lage punten</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Geannuleerd: er is geen rapport geschreven, de bestaande bestanden zijn behouden.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Het rapport kon niet als %1 worden opgeslagen.</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Het bestand met ruwe gegevens %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>Het bestand met ruwe gegevens is geannuleerd; %1 is ongewijzigd gebleven.</translation>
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
        <translation>Datum tijd</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>RV%</translation>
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
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne temperatuur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne vochtigheid (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Intern licht (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; tijd</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Externe temperatuur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatuur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Vochtigheid (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Omgevingstemperatuur (°C)</translation>
    </message>
</context>
<context>
    <name>CSecretStore</name>
    <message>
        <source>The protected store %1 is not used: %2 The credentials and keys kept there are not known, and none can be kept until it is put right.</source>
        <translation>De beveiligde opslag %1 wordt niet gebruikt: %2 De aanmeldgegevens en sleutels die daar worden bewaard, zijn onbekend, en er kan niets worden bewaard totdat deze is hersteld.</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>Er is geen server geconfigureerd.</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>Het adres staat niet op de server.</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>De query kon niet worden versleuteld.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Upgrade-informatie niet gevonden op de server:</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>Serververzoek mislukt: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>Er zijn nieuwe kalibratiecoëfficiënten gedownload; deze worden bij de volgende configuratie naar de Rilo overgezet.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>De nieuwe kalibratiedatum is: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>De vervaldatum van de kalibratie is: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibratiebestand niet gevonden op de server.</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>Het bestand van de server is te groot: niet opgeslagen.</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Deze nieuwe versie is beschikbaar: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Wilt u deze upgrade uitvoeren?</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>De downloadpagina kon niet worden geopend.</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Deze applicatie is up-to-date: </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>Het bestand van de server kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>er is geen logger geselecteerd</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>het is te groot</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>Het kalibratiebestand van de server voor %1 wordt geweigerd: %2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>Het bestand van de server is geen firmware-image: niet opgeslagen (%1).</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>de kalibratiedatums van %1</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>verzenden van de kalibratiedatums van %1</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>verzenden van de beschrijving van %1</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>de firmwarelijst</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>de firmware-image %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>de kalibratiecoëfficiënten van %1</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>het kalibratiebestand van %1</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>het upgradeprogramma</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>de upgrade-informatie</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>het verzoek van soort %1</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>meer dan %1 verzoeken over deze logger binnen een minuut; dit verzoek is niet verzonden.</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>Serververzoek mislukt: %1 (%2)</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>De server nam niet aan wat voor %1 is verzonden: hij antwoordde &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>het antwoord is leeg.</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>De kalibratiedatums van de server voor %1 worden geweigerd: %2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>het antwoord is leeg.</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>het antwoord is geen kalibratie-informatie.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standaardinstellingen</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Basispad</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Submap maken op:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Datum (jjjjmmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Bestandsnaam na scheidingsteken &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - meeste locaties&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Huidige tijd op gekozen locatie:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperatuureenheid:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV-scheidingsteken:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-decimaalteken:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-activeringsenergie (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Vertraging startknop (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Auto-upgrade uit</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Module sjabloonknoppen</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Module kalibratie-update</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Module update kalibratiedatum</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>Module gebruikersoffset</translation>
    </message>
    <message>
        <source>WYN mode</source>
        <translation>WYN-modus</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>User Maintenance Mode</source>
        <translation>Onderhoudsmodus gebruiker</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Bij detectie van logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Tabblad kiezen</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Datum en tijd aan bestandsnaam toevoegen.</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>PMD opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF openen</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Auto. herladen</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Pieptoon knop</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Pieptoon alarm</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dubbele controle</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Kleur / breedte / thema&apos;s</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curve #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Zeer hoog alarm</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Hoog alarm</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Laag alarm</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Zeer laag alarm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Passend in venster</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel tonen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiektabel tonen</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Legenda&apos;s tonen</translation>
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
        <translation>Stijl lijnen</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stijl gevuld</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Gegevensopties:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Techn. gegevens toevoegen</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarmen toevoegen</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistieken toevoegen</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Gegevens toevoegen</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Kleuren uit</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Gekleurde tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Gekleurde achtergrond</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link synchr. op datum en tijd</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link synchr. vanaf eerste meting</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF-kleur / breedte</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-bereik</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne temperatuur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Handmatig bereik</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Bereik uit grafiek</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X begin</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X einde</translation>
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
        <translation>Vochtigheid</translation>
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
        <translation>PDF-opties.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Gegevens toevoegen aan de PDF die deze applicatie genereert</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>MKT toevoegen aan rapport meervoudige selectie</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>PDF openen na aanmaken</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modus ruwe gegevens</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=gecorrigeerd / ext. T=ruw</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD geforceerd AAN</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Kalibratie zoals aangetroffen (kalibratiebestand opslaan in vMD-pad)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Gebruiker / beheerder</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Pad instellingen gebruiker / beheerder</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokale computer</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Extern pad</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Serveradres CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>FTP-gebruikersnaam CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>FTP-wachtwoord CalCert</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Profielen bewerken</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Sjabloonbestand:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alles exporteren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alles importeren</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>Het bestand is groter dan 1 MiB.</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>Het bestand bevat geen geldige JSON: %1.</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>Het bestand bevat geen lijst met profielen.</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>Het bestand bevat meer dan %1 profielen.</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Profiel %1: &quot;%2&quot; is geen tekst.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Het bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Het bestand kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Huidige tijd op gekozen locatie: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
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
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basispad</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Start de applicatie opnieuw.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibratiepad</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Pad gebruiker / beheerder</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Deze map kan het gebruikersbeheer niet bevatten: %1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Profielen opslaan</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-bestanden (*.json);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>De profielen zijn niet naar %1 geëxporteerd.
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Profielen openen</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>De profielen uit %1 zijn niet geïmporteerd; de lijst is ongewijzigd.
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>Profiel %1: de ID moet afdrukbaar zijn en mag hoogstens %2 bytes lang zijn (een letter als &quot;ü&quot; neemt er twee in).</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>Profiel %1 en %2 hebben dezelfde ID &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>Het profiel &quot;%1&quot; heeft de ID &quot;%2&quot; al: een logger zou de twee niet uit elkaar kunnen houden. De ID blijft zoals hij was.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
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
        <translation>Interne lux</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>Omgevings-T.°C</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>niet ingesteld</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm extra hoog:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Extra hoog, aaneengesloten vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Extra hoog, totale vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Extra hoog, buiten limieten:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm hoog:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Hoog, aaneengesloten vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Hoog, totale vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hoog, buiten limieten:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm laag:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Laag, aaneengesloten vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Laag, totale vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Laag, buiten limieten:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm extra laag:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Extra laag, aaneengesloten vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Extra laag, totale vertraging vóór alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Extra laag, buiten limieten:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmen (tijd boven / onder alarmgrenzen)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter niet ingesteld</translation>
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
        <translation>Vocht.-eenheid:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Vocht.-bereik:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Lux-eenheid:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lichtbereik:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ritten:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-eenheid:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-bereik:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Meetinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startvertraging:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Registratieduur:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Volgende kalibratie:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Technische gegevens &amp; configuratie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gemiddelde temperatuur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Gemiddelde kinetische temperatuur:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve markeringen:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tijd binnen limieten:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestart op:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestopt op:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Uitgelezen op:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serienr. sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Gebruiksteller:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Metingen bereikt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In startvertraging</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Overzicht / statistieken</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Meerdere</translation>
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
        <translation>Gem.T.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>Max.V.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>Min.V.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>Gem.V.</translation>
    </message>
    <message>
        <source>%1 (logger&apos;s setting)</source>
        <translation>%1 (instelling van de logger)</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Afbeelding:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Sjabloon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Sjabloon #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nieuw wachtwoord voor gebruikersbeheer.
Voer het oude wachtwoord en tweemaal het nieuwe in.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Oud wachtwoord:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Aanmelden gebruikersbeheer</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>Herstellen uit back-up...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>Het gebruikersbestand %1 is buiten het programma gewijzigd: de authenticatiecode klopt niet. Aanmelden wordt geweigerd.</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>Een computer waarvan de sleutel van het gebruikersbeheer (&quot;[UserAdmin] key&quot; in %1) verschilt van die waarmee het bestand is geschreven, ziet hetzelfde.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>Het gebruikersbestand %1 is beschadigd. Aanmelden wordt geweigerd totdat het uit een back-up is hersteld.</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>De audittrail van %1 in de back-up kan niet worden geverifieerd. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>De back-up doorstaat de integriteitscontrole niet. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>Het gebruikersbestand in de back-up kan niet worden geverifieerd. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>Er is geen map gekozen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>De map %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Er kan niet in de map %1 worden geschreven.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>De map van het gebruikersbeheer kan niet worden gebruikt: %1 Aanmelden wordt geweigerd totdat dat wel kan.</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>Wijzig om een andere map te gebruiken &quot;filePathUA&quot; in de groep [Settings] van %1, of zet daar &quot;modeRemoteFilePathUA&quot; op 0 om de eigen map van deze computer te gebruiken.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>De sleutel van het gebruikersbeheer kan niet worden bewaard in %1. Aanmelden wordt geweigerd totdat dat wel kan.</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>Het gebruikersbestand %1 ontbreekt. Aanmelden wordt geweigerd.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>De back-up kon niet worden hersteld: %1. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>Het gebruikersbestand %1 heeft geen authenticatiecode, hoewel de map ervan verzegeld is: het is buiten het programma vervangen. Aanmelden wordt geweigerd.</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>Het gebruikersbestand %1 is een oudere kopie (generatie %2) dan de nieuwste bekende (generatie %3): het is buiten het programma teruggezet. Aanmelden wordt geweigerd.</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>Het gebruikersbestand %1 is niet het bestand dat de audittrail voor generatie %2 heeft vastgelegd. Aanmelden wordt geweigerd.</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>Een beheerder kan het gebruikersbeheer uit een back-up herstellen: druk op &quot;Herstellen uit back-up...&quot; en meld u aan met de naam en het wachtwoord van een beheerder van die back-up.</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>Het gebruikersbestand %1 is door een oudere versie geschreven en heeft geen authenticatiecode. Alleen een beheerder kan zich aanmelden; het bestand wordt dan verzegeld, en vanaf dan weigert elke computer een gebruikersbestand van deze map zonder zijn code.</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>De sleutel van het gebruikersbeheer (&quot;[UserAdmin] key&quot; in %1) moet een hexadecimaal getal van ten minste 32 cijfers (128 bits) zijn. Aanmelden wordt geweigerd totdat elke computer die de map deelt zo&apos;n sleutel heeft.</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>De naam en het wachtwoord zijn niet die van een beheerder in de back-up. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>De map %1 kan niet worden vergrendeld.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>De sleutel van het gebruikersbeheer kan niet in %1 worden bewaard.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>%1 kon niet worden hernoemd naar %2: %3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>Het gebruikersbestand %1 hoort bij een andere map voor gebruikersbeheer. Aanmelden wordt geweigerd.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>Het gebruikersbestand %1 (generatie %2) volgt niet op het nieuwste dat deze computer heeft gezien (generatie %3): de audittrail legt niet elke tussenliggende generatie vast. Aanmelden wordt geweigerd.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>Het gebruikersbestand %1 (generatie %2) is niet vastgelegd in de audittrail. Aanmelden wordt geweigerd.</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>Een kopie van het gebruikersbestand dat het vervangt, kan niet worden bewaard als %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>het gebruikersbestand ervan hoort bij een andere map voor gebruikersbeheer</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>het gebruikersbestand ervan (generatie %1) is niet het nieuwste vastgelegde (generatie %2) of nieuwer, en een herstel kan niet verder teruggaan dan dat</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Het gebruikersbestand %1 kan niet worden gelezen: %2. Aanmelden wordt geweigerd totdat het kan worden gelezen of uit een back-up is hersteld.</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>het gebruikersbestand ervan (generatie %1) is ouder dan het nieuwste vastgelegde (generatie %2)</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>en de map bevat nog een nieuwer</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>en %1 is daarin geen actieve beheerder</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>en de audittrail legt vast dat %1 daarna is verwijderd of het beheerdersrecht heeft verloren</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>De sleutel van het gebruikersbeheer van deze computer is niet de sleutel van de map %1: hij bevestigt geen van de verzegelde bestanden van de map.</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>Op deze computer is geen sleutel van het gebruikersbeheer ingesteld, en de map %1 is met een sleutel verzegeld.</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>De map wordt alleen-lezen geopend: er wordt niets in geschreven en aanmelden wordt geweigerd. De sleutel wordt ingesteld als &quot;[UserAdmin] key&quot; in %1; elke computer die de map deelt, heeft daar de sleutel van de map nodig.</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>Tot die tijd wordt aanmelden geweigerd.</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>De map %1 is met een sleutel verzegeld.</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>Audittrail wordt gecontroleerd...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>RTD-tabelpunt %1 valt buiten het bereik (referentie 0 tot 655.35, loggerwaarde 0 tot 65535).</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>De kalibratiedata moeten tussen 2000 en 2255 liggen.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; valt buiten de jaren die een logger kan bewaren (2000 tot 2255)</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; is geen datum (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; is geen getal</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; is geen geheel getal</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; is geen datum (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>het bevat geen kalibratie</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>het eindigt midden in een regel</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>het is de kalibratie van &quot;%1&quot;, niet van %2</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; is te groot voor de logger</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; is te klein voor de logger: het zou als 0 worden opgeslagen</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 ligt buiten %3 tot %4</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Bestand aangemaakt op:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ritten:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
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
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gemiddelde temperatuur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tijd binnen limieten:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Gem. kinetische temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestart op:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve markeringen:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestopt op:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nauwkeurigheidsverklaring</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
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
        <translation>Gestopt, gereed voor herstart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>in vertraging</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (bestand)</translation>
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
        <translation>Herstarten</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibratiecertificaat</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Kalibratiedatums bijwerken</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Huidige rit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Max. rit (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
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
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Volgende kalibratie:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset vocht.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Resets</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuratie / alarmen</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Aaneengesloten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Extra hoog</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Extra laag</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. vocht.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. temp.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Meetinterval</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Auto. starttijd</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Auto. stoptijd</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Handm. start met vertraging</translation>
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
        <translation>Registratieduur</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Auto. start op temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lus</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>met vertraging</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopknop actief</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Handm. herstart actief</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED op verzoek</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD altijd aan</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nauwkeurigheidsverklaring</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>WYN actief</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Alarmen handm. resetten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Tekst toevoegen / bewerken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Herbeoordeling</translation>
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
        <translation>Op alle toepassen</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Opslaan en gegevens bijwerken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Sjabloon</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Niet vragen</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Gebruiker / beheerder</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Voornaam:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Achternaam:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Het wachtwoord moet minstens 6 tekens hebben, waaronder minimaal 1 cijfer en 1 hoofdletter.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Wachtwoord herhalen:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Personeelsnr.: (1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Account verloopt:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Toegangsniveau:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lezer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Uitlezen</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Actief?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Wachtw. verloopt (dagen):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Nadat het wachtwoord is verlopen, kan het account worden gedeblokkeerd door:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Bericht toevoegen aan audittrail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Time-out tot afmelden (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audittrail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Batchproductie</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Productiepad</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Barcodelezer inschakelen</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>PMD opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>PDF van logger opslaan</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Firmwareversie controleren</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. # metingen</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation># resets controleren</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Sensor lezen (min/max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Datum en tijd controleren &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Logger uitschakelen</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Kalibratie wissen</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Kalibratie van server ophalen</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Beschr.-nr. ophogen</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-positie</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rij:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dubbele controle</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Historie controleren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Logger configureren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware upgraden</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Actieve afst.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibratiepunten (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Ophalen, instellen &amp; configureren</translation>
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
        <translation># Punten:</translation>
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
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibratiegegevens</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Kalibratieproces starten</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Ref.- en loggercurves synchroniseren</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchr.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Eerste kalibratie</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1e</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Zoals aangetroffen</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Zoals achtergelaten</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>vMD-pad:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T-ref.-bestand:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>H-ref.-bestand:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-pad:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabiliteit +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punten:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Nauwkeurigheid +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Vocht. Tmin/Tmax</translation>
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
        <translation>Afst.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Kamer</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Opzoektabel kamer</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referentielocatie</translation>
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
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Zet de logger in beheerdersmodus.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Zet de logger in gebruikersmodus.</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Sluit de logger opnieuw aan om de gegevens te vernieuwen.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Vocht.-pad:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-pad:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Eindpad:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>Verklaring uit PMD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Verklaring voor partij</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Verklaring batch</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF aanmaken</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT lezen</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Tijd synchr.</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Uit configuratie halen</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV controleren</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Verklaring aanmaken</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Hitterapport</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle bestanden opslaan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>PMD vernieuwen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Upgrade controleren</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC synchroniseren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Dataloggers / bestanden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Herstelmodus</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Herbeoordelen</translation>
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
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Apparatenlijst</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <source>Create new p1Lcd file</source>
        <translation>Nieuw p1Lcd-bestand maken</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>Nieuw p2-bestand maken</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Sjabloon laden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Tekst opslaan</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Tekstbestand opslaan</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel opslaan</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-bestand opslaan</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-bestand opslaan</translation>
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
        <translation>Dit bestand sluiten</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle bestanden sluiten</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Logger programmeren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibratiedatums ophalen</translation>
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
        <translation>Nieuw p1-bestand maken</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Alle kalibratieafstellingen instellen</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Alle kalibratieafstellingen resetten</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Alle eerste kalibraties instellen</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Alle eerste kalibraties resetten</translation>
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
        <translation>Kalibratie uit de cloud ophalen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Kalibratiebestand openen</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Tabblad Productie</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Batch exporteren naar Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Batch exporteren naar tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Batch exporteren naar PDF</translation>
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
        <translation>Back-up gebruiker / beheerder</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Herstel gebruiker / beheerder</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Alle &apos;zoals aangetroffen&apos; instellen</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Alle &apos;zoals aangetroffen&apos; resetten</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Alle &apos;zoals achtergelaten&apos; instellen</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Alle &apos;zoals achtergelaten&apos; resetten</translation>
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
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>Het nieuwe wachtwoord moet verschillen van de vorige wachtwoorden.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Time-out gewijzigd: %1 min</translation>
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
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Geen ritten meer beschikbaar.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Omg. temp.</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Kalibratie uit de logger wissen: </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibratiebestand van de server ophalen: </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>Kalibratie niet ingesteld: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Kalibratie in de logger instellen: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Kalibratiedatums ophalen: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Kalibratiebestanden openen</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nieuwe kalibratiecoëfficiënten worden bij de volgende configuratie naar de logger overgezet.</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>Kalibratie opgeslagen: </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Het kalibratiebestand kon niet naar &quot;%1&quot; worden geschreven.</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Kalibratiepad van de logger</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-pad kalibratierapport</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Referentiekalibratiebestand openen</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Auto. kalibratierapport: gestopt!</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>U mag geen loggers configureren.</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>U mag geen gegevensbestanden openen of sluiten.</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>U mag de voorkeuren niet wijzigen.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Alleen een beheerder mag dit doen.</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Voer eerst het wachtwoord van de logger in.</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Er wordt niets naar de logger %1 geschreven: %2.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Configuratie mislukt, logger: </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>Het configuratietabblad toont een andere logger: er is niets geschreven.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Het PDF-sjabloon van de logger kon niet worden gemaakt: er is niets naar de logger geschreven.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Het PDF-sjabloon van de logger kon niet worden voorbereid: er is niets naar de logger geschreven.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Het tijdstip voor de automatische start is verstreken.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Het tijdstip voor de automatische stop is verstreken.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Logger configureren: </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Configuratie opgeslagen, niets naar een logger geschreven: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Gereed, koppel de logger los: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Let op: u hebt startoptie(s) gekozen die kunnen optreden nadat de automatische stoptijd is bereikt, waarmee de registratie eindigt.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Het gekozen sjabloon past niet bij het huidige apparaat: </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>Het sjabloon kon niet worden gelezen: </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Dit basispad bestaat niet: </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>De firmware kan alleen op een aangesloten logger worden geüpgraded.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Passend op scherm zoomen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom herstellen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel tonen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Legenda&apos;s tonen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiektabel tonen</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Grafiek vastleggen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Grafiekbereik instellen op temperatuur-PDF</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Grafiekbereik instellen op vochtigheids-PDF</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Begin van rapport instellen</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Einde van rapport instellen</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Grafiek naar klembord kopiëren.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Niet opgeslagen: </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Er is niets gekopieerd: %1 is nog niet aangemaakt (PDF aanmaken).</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>Er is niets gekopieerd: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>U mag geen gegevensbestanden openen.</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>Dit bestand kon niet worden geopend:</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>Deze bestanden konden niet worden geopend:</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>Het is geen gegevensbestand: de naam eindigt niet op .pmd.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Het kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>Het is geen gegevensbestand van een loggermodel dat dit programma leest.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>De inhoud is beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>U mag de productie-instellingen niet wijzigen.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basispad</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>U mag geen gegevensbestanden opslaan of exporteren.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Opgeslagen:</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Bestand opslaan als...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstbestanden (*.txt);;Excel-bestanden (*.csv);;PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>De registratie is intussen gesloten; er is niets geschreven.</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Niets geschreven: de naam moet eindigen op .pmd, .txt, .csv of .pdf.</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>De map bestaat niet: %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>Het bestand is alleen-lezen: %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>Er kan niet in de map worden geschreven: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>Het PDF-bestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>De registratie is niet meer geopend.</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Voor dit type logger is er geen PDF-rapport.</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>De registratie bevat geen gegevens voor een rapport.</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>Er kon geen bestandsnaam binnen de map worden gevormd.</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Geselecteerde loggers van een ander model, niet in het rapport opgenomen: %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1: geen gegevensbestand om naast te schrijven</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Geannuleerd na %1 van %2 rapporten; de overige zijn niet geschreven.</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>Deze bestanden konden niet worden geschreven:</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>Te veel mislukte aanmeldpogingen. Wacht %1 s tot de volgende poging.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Gebruiker: %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Het gebruikersbestand %1 kon niet worden geschreven. Het nieuwe wachtwoord geldt alleen tot het programma wordt afgesloten.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Waarschuwing!

Onjuist wachtwoord, probeer het opnieuw...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>Het gebruikersbestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Audittrail van %1: intact, vermeldingen: %2.</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Audittrail van %1: BESCHADIGD vanaf vermelding %2. Het is buiten het programma gewijzigd; herstel het uit een back-up.</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Audittrail van %1: ouder bestand zonder bescherming tegen manipulatie.</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>Audittrail van %1: geen vermeldingen.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Deze gebruikersnaam is al in gebruik: </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>Dit personeelsnummer is al in gebruik: %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Herstelpad</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Doelpad back-up</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Back-up voltooid.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Gelukt</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Back-up mislukt.
Fout</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Herstel mislukt.
Fout</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Herstel voltooid.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Gelukt
Start de applicatie opnieuw...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Herbeoordeling: %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Loggers, gegevensbestanden, grafieken, rapporten en configuratie werken allemaal zonder. De pagina van de fabrikant, de updatecontrole, de kalibratie-uitwisseling en firmwaredownloads hebben het adres nodig.</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>Het adres staat in dit bestand onder [Server]; het programma leest het bij het starten:</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>De batterij van de logger is te zwak om hem te configureren.</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>De logger heeft geen ritten meer over om te registreren.</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Kies eerst hoe de logger start: &quot;%1&quot;, &quot;%2&quot; of &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>Klik eerst op een sjabloonknop.</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>Deze sjabloonknop is al ingeschakeld.</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>Deze sjabloonknop is al uitgeschakeld.</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Selecteer één record: het herbeoordelingsvenster ervan wordt dan op alle open records toegepast.</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>Voer eerst het kalibratie-ID in.</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Kies eerst een bestaande map voor de PDF-rapporten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>Er wordt nog een rapport geschreven: wacht tot het klaar is, of annuleer het.</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>Deze registratie is een gegevensbestand, geen logger: alleen een aangesloten logger kan worden geconfigureerd.</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>Deze nieuwe registratie is geen logger: alleen een aangesloten logger kan worden geconfigureerd.</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>Hiermee wordt de logger geconfigureerd.
Alle gegevens in het geheugen van de logger worden gewist. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>De registratie met serienummer %1 is geen aangesloten logger: er wordt niets geschreven.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>De voorkeuren konden niet worden opgeslagen in %1:
%2
Wijzigingen die u nu aanbrengt, gaan verloren wanneer het programma opnieuw wordt gestart.</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>Samengevoegde kalibratiebestanden niet geschreven:</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>Het gebruikersbestand nu verzegelen?</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>Het gebruikersbestand %1 kon niet worden verzegeld.</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>Beschadigde dagen van de audittrail zijn vervangen; elk wordt ernaast bewaard onder een naam die eindigt op &quot;.broken-&quot; en het tijdstip van het herstel: %1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>Deze dagen van de audittrail zijn nog steeds beschadigd of ontbreken: %1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Start de applicatie opnieuw...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>Audittrail van alle dagen (%1): intact.</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>Audittrail van alle dagen (%1): beschadigde dagen: %2; ontbrekende dagen: %3. Herstel ze uit een back-up (Herstel gebruiker / beheerder).</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>De audittrail kon niet worden geschreven, dus dit is er niet in vastgelegd:</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>De audittrail kon niet worden geschreven, dus dit is niet uitgevoerd:</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>De kop noemt een logger van een ander model dan de modelbyte: het wordt als geen van beide gelezen.</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>De kop geeft de metingen geen geldige tijd: de start is geen datum, of het meetinterval is 0.</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>Het is korter dan een p2-configuratie (%1 bytes).</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>De map bewaart een kopie van het nieuwste gebruikersbestand (generatie %1). Deze herstellen met de zojuist ingevoerde naam en het wachtwoord? Kies Nee om in plaats daarvan uit een back-upmap te herstellen.</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>De markering hoort bij een andere loggerfamilie dan de modelbyte: het wordt als geen van beide gelezen.</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>Er is geen registratie geselecteerd: het rapport zou niets tonen.</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>Er is niets geopend: er is geen registratie om op te slaan of te exporteren.</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>Een p2-configuratie bevat geen metingen: ze wordt niet als gegevensbestand opgeslagen of geëxporteerd.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>De opdracht kon niet naar de logger %1 worden geschreven</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>Het afmelden van %1 heeft gesloten wat nog open was: %2. Wat daar niet was opgeslagen, is verworpen.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>Wachtwoord van de logger</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>Sjabloonknop</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>Het gebruikersbestand van de back-up is ouder dan het nieuwste van de map, dat is behouden; de dagen van de audittrail kwamen uit de back-up.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>Op %1 heeft %2 het gebruikersbeheer hersteld uit een back-up (gebruikersbestand generatie %3).</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>Geannuleerd na %1 van %2 bestanden; de overige zijn niet geschreven.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>Het eigen PDF-rapport van de logger kan deze letters niet weergeven en drukt er &quot;?&quot; voor af:

%1

De teksten blijven zoals getypt, en de rapporten van dit programma tonen ze volledig. De logger toch met deze teksten configureren?</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>Er bestaat nog geen beheerder in %1. Meld u aan als &quot;admin&quot; met een leeg wachtwoord en kies daarna het wachtwoord van de beheerder.</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>De map %1 is al in gebruik: meld u aan als een van de beheerders ervan om het gebruikersbeheer in te schakelen.</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>Deze computer opent de map van het gebruikersbeheer %1 voor het eerst: meld u aan met de naam en het wachtwoord van een van de gebruikers ervan.</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>Wordt dit venster gesloten, dan blijft het gebruikersbeheer op deze computer uitgeschakeld.</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>Deze aanmelding is geweigerd: er bestaat nog geen gebruikersbestand in %1, dus de enige gebruiker is &quot;admin&quot;, die nog geen wachtwoord heeft. Meld u aan als &quot;admin&quot; met een leeg wachtwoord en kies daarna het wachtwoord ervan.</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>Alleen een beheerder kan het gebruikersbeheer inschakelen.</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>Het gebruikersbeheer blijft uitgeschakeld: de aanmelding werd gesloten voordat iemand zich had aangemeld. Niets wordt geweigerd en niets wordt in de map ervan geschreven. Vink &quot;21CFR part 11&quot; aan in de voorkeuren om het opnieuw te starten.</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>Het gebruikersbeheer is in deze uitvoering van het programma niet ingeschakeld: niemand is aangemeld, dus niemand wordt afgemeld.</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>generatie %1 van het gebruikersbestand is ongedaan gemaakt, met wat die aan de gebruikers heeft gewijzigd.</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>de generaties %1 tot en met %2 van het gebruikersbestand zijn ongedaan gemaakt, met wat die aan de gebruikers hebben gewijzigd.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>Op %1 heeft %2 het gebruikersbeheer hersteld uit een back-up waarvan het gebruikersbestand (generatie %3) ouder is dan het nieuwste bekende (generatie %4): %5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Bestanden worden geopend...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>Het is groter dan %1 kB, veel meer dan een instellingenbestand bevat.</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>Een geserialiseerde waarde erin claimt meer dan die bevat.</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>Het bevat een geserialiseerde waarde van een soort die geen instellingenbestand bevat.</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>Het bevat te diep geneste geserialiseerde waarden.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Het kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Gereed: sluit een %1 aan...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Gereed: sluit een logger aan...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Kies een sjabloon</translation>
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
        <translation>%1 tot %2</translation>
    </message>
</context>
</TS>
