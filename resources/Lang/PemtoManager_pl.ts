<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nazwa aplikacji</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 3/12/2026: wersja dla systemu Linux + domyślne ustawienia menu LCD zachowują wybrane pozycje + poprawka kontroli długości hasła&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 2/18/2026: obsługa firmware 4.24 + obsługa firmware 5.21 + poprawka osi wilgotności&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 1/26/2026, raport walidacji dla wielu rejestratorów&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 1/4/2026: obsługa firmware 4.06 + obsługa firmware 1.07 + ustawienie energii aktywacji dla MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 12/13/2025, obsługa firmware 3.07 + poprawka czasu letniego w czasie startu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 11/20/2025: poprawka kontroli zegara + kopia zapasowa i przywracanie danych użytkowników + letalność F0 w raporcie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 10/29/2025: przyciski szablonów z obrazkami + zarządzanie użytkownikami ze ścieżką audytu + automatyczne wylogowanie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 10/7/2025: szablony konfiguracji&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 9/15/2025: wybór zakresu PDF dla rejestratorów p1LcdRi + profile konfiguracji&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 8/23/2025: poprawka opóźnienia startu powyżej jednego dnia&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 8/1/2025: opis w pliku PDF + ustawienia menu LCD dla rejestratorów p1Lcd + poprawka kontroli zegara&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 7/10/2025: obsługa firmware 5.17 + poprawka czasu letniego w czasie startu + opóźnienie przycisku start na LCD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 6/17/2025: poprawka odłączania rejestratorów podczas odczytu + obsługa firmware 3.29 + hasło rejestratora&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 5/26/2025: czas w zakresie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 5/4/2025: czasy trwania alarmów w statystykach&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 4/11/2025: obsługa firmware 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 3/20/2025: raport PDF z listą danych&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 2/26/2025: poprawka odłączania rejestratorów podczas odczytu + strona startowa + eksport TXT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 2/4/2025: obsługa firmware 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 1/12/2025, poprawka odłączania rejestratorów podczas odczytu + sprawdzanie aktualizacji + poprawka położenia legendy wykresu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 12/21/2024: poprawka pustych zapisów + automatyczny zapis po odczycie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 11/29/2024, poprawka pustych zapisów&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 11/6/2024, obsługa firmware 1.19 + wybór strefy czasowej + obsługa firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 10/15/2024: tłumaczenie portugalskie + obsługa firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 9/23/2024: obsługa firmware 1.13 + tłumaczenie niderlandzkie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 8/31/2024: poprawka separatora dziesiętnego w eksporcie + obsługa firmware 2.08 + poprawka kontroli zegara&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 8/9/2024: tłumaczenie polskie + tłumaczenie duńskie + poprawka długich opisów w pliku PDF&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 7/18/2024, obsługa firmware 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 6/25/2024: chińskie i japońskie etykiety PDF + poprawka wyświetlania opóźnienia alarmu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 6/3/2024: obsługa firmware 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 5/12/2024: rejestratory nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 4/20/2024: obsługa firmware 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 3/28/2024: poprawka maksymalnego czasu trwania + rejestratory Vintor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 3/6/2024, obsługa firmware 4.24 + poprawka podziału tabeli raportu na strony + obsługa firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 2/13/2024: poprawka osi wilgotności&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 1/21/2024: seria Wd1 + obsługa firmware 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 12/30/2023, rejestratory Rilo + rejestratory p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 12/8/2023, poprawka statystyk dla pojedynczego pomiaru&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 11/15/2023, obsługa firmware 3.13 + obsługa firmware 4.28 + rejestratory Tuvo box&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 10/24/2023: kanał światła + obsługa firmware 1.29 + zakres kriogeniczny&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 10/2/2023, poprawka terminu następnej kalibracji + obsługa firmware 4.18 + obsługa firmware 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 9/10/2023: tabela sond RTD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 8/18/2023: warianty z sondą zewnętrzną + poprawka podziału tabeli raportu na strony + poprawka komunikatu o zapisanym pliku&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 7/27/2023, opcja stale włączonego LCD + obsługa firmware 6.02 + obsługa firmware 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 7/5/2023: poprawka położenia legendy wykresu + poprawka długich opisów w pliku PDF + opcja sygnału dźwiękowego alarmu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 6/12/2023, opcja ręcznego restartu + poprawka statystyk dla pojedynczego pomiaru&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 5/21/2023: obsługa firmware 3.15 + opcja przycisku stop + poprawka wyświetlania opóźnienia alarmu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 4/29/2023: obsługa firmware 1.25 + start po osiągnięciu temperatury&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 4/6/2023: tryb trasy + zapis w pętli&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 3/15/2023: obsługa firmware 6.08 + poprawka separatora CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 2/21/2023: poprawka separatora CSV + ponowna ocena w wybranym przedziale czasu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 1/29/2023: poprawka statystyk dla pojedynczego pomiaru + motywy kolorystyczne wykresu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 1/7/2023, eksport wykresu do JPG + obsługa firmware 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 12/16/2022: obsługa firmware 3.13 + kursor śledzący i powiększanie wykresu + obsługa firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 11/24/2022: poprawka weryfikacji po konfiguracji + znaczniki na wykresie + poprawka poziomu baterii przy starszym firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 11/1/2022: adnotacje na wykresie + obsługa firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10/10/2022, roczny dziennik produkcji + aktualizacja firmware z serwera + historia firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 9/18/2022: poprawka poziomu baterii przy starszym firmware + poprawka monitu o hasło&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 8/26/2022: poprawka położenia legendy wykresu + obsługa firmware 4.18 + poprawka separatora CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 8/4/2022, poprawka pustych zapisów&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 7/13/2022, kalibracja w maksymalnie siedmiu punktach + kalibracja wilgotności + obsługa firmware 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 6/20/2022: scalanie kalibracji + daty kalibracji z serwera&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 5/29/2022: raport jakości&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 5/7/2022: obsługa firmware 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 4/15/2022: poprawka wyświetlania opóźnienia alarmu + deklaracja dokładności dla partii + protokół obróbki termicznej&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 3/23/2022: poprawka kontroli zegara&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 3/1/2022: plik CSV z surowymi danymi do raportu walidacji&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 2/7/2022, letalność F0 w raporcie + ustawienie energii aktywacji dla MKT + raport walidacji dla wielu rejestratorów&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 1/15/2022: poprawka opóźnienia startu powyżej jednego dnia + kopia zapasowa i przywracanie danych użytkowników + obsługa firmware 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 12/24/2021: obsługa firmware 4.24 + poprawka opóźnienia startu powyżej jednego dnia&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 12/2/2021, poprawka długich opisów w pliku PDF + poprawka statystyk dla pojedynczego pomiaru&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 11/9/2021: automatyczne wylogowanie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 10/18/2021: przyciski szablonów z obrazkami + zarządzanie użytkownikami ze ścieżką audytu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 9/26/2021: obsługa firmware 1.21 + szablony konfiguracji&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 9/3/2021: profile konfiguracji + poprawka podziału tabeli raportu na strony&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 8/12/2021, wybór zakresu PDF dla rejestratorów p1LcdRi + poprawka maksymalnego czasu trwania&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 7/21/2021: ustawienia menu LCD dla rejestratorów p1Lcd&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 6/29/2021, opis w pliku PDF + poprawka limitów w stopniach Fahrenheita + obsługa firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6/6/2021, opóźnienie przycisku start na LCD + obsługa firmware 3.07 + poprawka statystyk dla pojedynczego pomiaru&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 5/15/2021, poprawka wyświetlania opóźnienia alarmu + hasło rejestratora&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 4/23/2021: poprawka terminu następnej kalibracji + czas w zakresie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 3/31/2021: poprawka położenia legendy wykresu + poprawka terminu następnej kalibracji&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 3/9/2021, czasy trwania alarmów w statystykach&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 2/15/2021: eksport TXT + raport PDF z listą danych&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 1/23/2021: poprawka kontroli zegara + obsługa firmware 3.13 + obsługa firmware 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1/1/2021: strona startowa + obsługa firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 12/10/2020: obsługa firmware 4.00 + poprawka monitu o hasło + poprawka podziału tabeli raportu na strony&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 11/18/2020, obsługa firmware 5.05 + obsługa firmware 6.14 + sprawdzanie aktualizacji&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 10/26/2020: poprawka poziomu baterii przy starszym firmware + wybór strefy czasowej + automatyczny zapis po odczycie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 10/4/2020: tłumaczenie niderlandzkie + tłumaczenie portugalskie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 9/12/2020: tłumaczenie duńskie + poprawka odłączania rejestratorów podczas odczytu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 8/20/2020, chińskie i japońskie etykiety PDF + tłumaczenie polskie + obsługa firmware 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 7/29/2020: rejestratory Vintor + rejestratory nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7/7/2020: obsługa firmware 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 6/14/2020, poprawka monitu o hasło + seria Wd1&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 5/23/2020: rejestratory p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 5/1/2020, poprawka długich opisów w pliku PDF + poprawka czasu letniego w czasie startu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 4/8/2020: rejestratory Rilo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 3/17/2020: zakres kriogeniczny + rejestratory Tuvo box&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 2/24/2020: kanał światła + poprawka wyświetlania opóźnienia alarmu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2/2/2020: poprawka poziomu baterii przy starszym firmware + obsługa firmware 1.21 + poprawka separatora dziesiętnego w eksporcie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 1/10/2020: poprawka limitów w stopniach Fahrenheita + tabela sond RTD + obsługa firmware 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 12/19/2019: warianty z sondą zewnętrzną + poprawka separatora CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 11/27/2019, opcja stale włączonego LCD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 11/4/2019: poprawka podziału tabeli raportu na strony&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 10/13/2019: opcja sygnału dźwiękowego alarmu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 9/21/2019: poprawka podziału tabeli raportu na strony + poprawka kontroli zegara + obsługa firmware 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 8/29/2019: poprawka długich opisów w pliku PDF + opcja ręcznego restartu + poprawka podziału tabeli raportu na strony&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 8/7/2019: start po osiągnięciu temperatury + obsługa firmware 4.12 + opcja przycisku stop&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 7/16/2019: poprawka monitu o hasło&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 6/24/2019: zapis w pętli&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 6/1/2019, tryb trasy + obsługa firmware 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 5/10/2019: ponowna ocena w wybranym przedziale czasu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 4/18/2019: poprawka kontroli zegara&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 3/26/2019: eksport wykresu do JPG + motywy kolorystyczne wykresu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 3/4/2019: kursor śledzący i powiększanie wykresu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 2/10/2019, historia firmware + adnotacje na wykresie + znaczniki na wykresie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 1/18/2019: aktualizacja firmware z serwera + obsługa firmware 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 12/27/2018: roczny dziennik produkcji&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 12/5/2018: poprawka weryfikacji po konfiguracji&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 11/12/2018: daty kalibracji z serwera + kalibracja w maksymalnie siedmiu punktach + kalibracja wilgotności&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 10/21/2018: scalanie kalibracji + poprawka poziomu baterii przy starszym firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 9/29/2018, raport jakości + poprawka separatora dziesiętnego w eksporcie + poprawka maksymalnego czasu trwania&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 9/7/2018: deklaracja dokładności dla partii + obsługa firmware 5.27 + protokół obróbki termicznej&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 8/15/2018: obsługa firmware 2.04 + plik CSV z surowymi danymi do raportu walidacji&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 7/24/2018, poprawka długich opisów w pliku PDF + poprawka maksymalnego czasu trwania&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 7/2/2018: raport walidacji dla wielu rejestratorów&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 6/9/2018: poprawka monitu o hasło + obsługa firmware 3.07 + ustawienie energii aktywacji dla MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 5/18/2018: poprawka komunikatu o zapisanym pliku&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 4/26/2018: letalność F0 w raporcie&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 4/3/2018, automatyczne wylogowanie + kopia zapasowa i przywracanie danych użytkowników&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 3/12/2018, zarządzanie użytkownikami ze ścieżką audytu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 2/18/2018: poprawka odłączania rejestratorów podczas odczytu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 1/27/2018: obsługa firmware 5.13 + przyciski szablonów z obrazkami + poprawka odłączania rejestratorów podczas odczytu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 1/4/2018: szablony konfiguracji + poprawka odłączania rejestratorów podczas odczytu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 12/13/2017, poprawka monitu o hasło + profile konfiguracji&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 11/21/2017: poprawka poziomu baterii przy starszym firmware + poprawka wyświetlania opóźnienia alarmu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 10/29/2017: wybór zakresu PDF dla rejestratorów p1LcdRi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 10/7/2017: ustawienia menu LCD dla rejestratorów p1Lcd + obsługa firmware 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Opracowany i rozwijany przez zespół programistów PemtoManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
</context>
<context>
    <name>CAppConfig</name>
    <message>
        <source>The configuration file %1 is not used: %2 The server, the cipher key and the user administration key it sets are not known until it is put right.</source>
        <translation>Plik konfiguracyjny %1 nie jest używany: %2 Serwer, klucz szyfrowania i klucz zarządzania użytkownikami, które ustawia, pozostają nieznane, dopóki nie zostanie poprawiony.</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>Tabele przeglądowe komory pominięte w %1: %2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>Tabele przeglądowe komory %1 zostały odrzucone: %2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Weryfikacja nieudana, rejestrator: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguracja nieudana, rejestrator: </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>rejestrator nie odpowiedział na czas na polecenie zegara</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>rejestrator zwrócił czas zegara, którego nie można odczytać</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>zegar rejestratora spieszy się o %1 s</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>zegar rejestratora spóźnia się o %1 s</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>nie udało się odczytać z powrotem pliku danych</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>bajt nagłówka %1 różni się od zapisanego</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>plik PDF rejestratora różni się od zapisanego</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>nie udało się zapisać polecenia zegara</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>nie udało się zapisać pliku PDF rejestratora</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>nie udało się zapisać pliku danych</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Weryfikacja rejestratora: </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>nie udało się zapisać poleceń uruchamiających konfigurację</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>to nie jest rejestrator odczytywany z powrotem</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>brak napędu rejestratora (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>jego pliku danych nie ma już na napędzie: %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>plik danych na napędzie nie należy do tego rejestratora: %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>Konfiguracja niezweryfikowana, rejestrator: </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>jego napęd „%1” (%2) zniknął podczas konfiguracji</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>nie udało się odczytać z powrotem pliku PDF rejestratora</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 kończy się przed bajtem %2 zapisanej zawartości</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 zawiera więcej bajtów, niż zapisano, od bajtu %2</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 odczytuje bajt %2 jako %3, gdzie zapisano %4</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Serwer nie odpowiedział w ciągu %1 sekund.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Odpowiedź serwera: %1 %2.</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>Odpowiedź jest większa niż %1 kB dozwolone dla takiej odpowiedzi.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>Serwer przekierował żądanie do %1, który nie jest skonfigurowanym serwerem: przekierowanie nie zostało wykonane.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>brak adresu</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>jest ucięta</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>Serwer przekierował żądanie %1 razy, nie odpowiadając na nie (ostatnio do %2): pętla przekierowań, dalej nie jest śledzona.</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>Serwer wysłał odpowiedź w kodowaniu, o które nie proszono (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>Nie można odczytać skompresowanej odpowiedzi serwera: %1.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>the shared settings folder %1 cannot be reached</source>
        <translation>udostępniony folder ustawień %1 jest niedostępny</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>plik został odrzucony (%1); wspólne ustawienia nie zostały zapisane</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>Plik ustawień %1 nie został odczytany i został odłożony jako %2: %3 Program uruchamia się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>Nie można odczytać pliku ustawień %1: %2 Nie udało się go też odłożyć; przenieś go w inne miejsce i uruchom program ponownie.</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>Wspólny plik ustawień %1 nie jest używany: %2 Używane są własne ustawienia tego komputera.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Nie wybrano pliku.</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>Plik kalibracji %1 został odrzucony: %2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>Nie zawiera ustawień tego programu (brak &quot;appVersion&quot; w [Settings]).</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>To jest potok nazwany, a nie plik.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>To jest urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>To jest gniazdo, a nie plik.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>To jest dowiązanie symboliczne, a nie plik.</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>Jest większy niż %1 kB, znacznie więcej, niż zawiera taki plik.</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>tylko %1 z %2 bajtów zapisano na dysku</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>zmiana wykracza poza plik</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>nie udało się zapisać całego pliku</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>wartość %1 nie zostałaby odczytana z powrotem bez zmian</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Typ rejestratora:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Bieżąca wersja firmware:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nowy plik firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nowa wersja firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Sprawdź firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>Ten rejestrator nie przyjmuje pliku firmware.</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>Tego pliku firmware nie można użyć dla tego rejestratora.</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>Dane rejestratora są przechowywane w %1</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Przygotowanie aktualizacji firmware</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aktualizacja zakończona...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>Rejestrator nie odpowiedział w ciągu %1 s.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Oczekiwanie na ponowne uruchomienie rejestratora...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>W jego miejsce podłączono inny rejestrator: nic do niego nie zapisano.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Wgrywanie firmware...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Ponowna konfiguracja rejestratora...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>W jego miejsce podłączono inny rejestrator: niczego nie skonfigurowano.</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>Rejestrator nie jest podłączony.</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>Plik firmware nie zawiera numeru wersji.</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>Z numeru seryjnego rejestratora nie można utworzyć nazwy pliku kopii bezpieczeństwa.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>Nie można zapisać danych rejestratora w %1: nic nie zapisano do rejestratora.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Wgraj firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Uruchom ponownie rejestrator</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>Nie można zapisać firmware do rejestratora.</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>Rejestrator uruchomił się bez nowego firmware: niczego nie skonfigurowano.</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>Nie można odczytać kopii bezpieczeństwa: niczego nie skonfigurowano.</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>Rejestrator nie zawiera zapisanej konfiguracji.</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>Nie można zapisać konfiguracji do rejestratora.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>Lista firmware na serwerze nie wskazuje żadnego pliku firmware.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>Plik firmware %1 z serwera nie jest przeznaczony dla tego rejestratora.</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Aktualizacja firmware... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Plik %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>Nie można zapisać żądania aktualizacji do rejestratora</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>Nie można zapisać polecenia zegara do rejestratora</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>Nie można zapisać firmware do rejestratora</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>brak znacznika rekordu &apos;:&apos;</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>to nie jest cyfra szesnastkowa</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>rekord jest za krótki</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>długość rekordu nie zgadza się z liczbą bajtów</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>błędna suma kontrolna rekordu</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>Plik firmware, wiersz %1: %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>dane po rekordzie końcowym</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>rekord adresu rozszerzonego bez dwóch bajtów danych</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>Plik firmware: brak rekordu końcowego</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Plik firmware: ostatni wiersz nie jest rekordem końcowym %1</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Nie można otworzyć pliku firmware %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Nie można odczytać pliku firmware %1: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>Plik firmware %1 jest za duży</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Nie można zapisać obrazu firmware %1: %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>Obraz firmware ma %1 bajtów; ten rejestrator wymaga %2</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>Obraz firmware jest uszkodzony (błędne słowo kontrolne pod adresem %1)</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>Ten model rejestratora nie przyjmuje obrazu firmware</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>Plik firmware %1 jest za duży dla tego rejestratora</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 nie jest plikiem firmware (*.hex, *.pmf)</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>Firmware jest przeznaczony dla wersji sprzętu %1; ten rejestrator ma wersję sprzętu %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>Plik firmware %1 ma w nazwie wersję %2, ale zawiera wersję %3</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 nie wskazuje obrazu firmware modelu i wersji rejestratora</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>Plik firmware %1 nie jest dla tego rejestratora: nazwa pliku firmware %2 zaczyna się od &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 nie jest plikiem danych tego rejestratora</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>Firmware dla wersji sprzętu %1 nie pasuje do tego rejestratora (wersja sprzętu %2)</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>Obraz firmware jest przeznaczony dla wersji sprzętu %1, a nie %2</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>Nie można zgłosić rejestratorowi wgrywania firmware</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>Rejestrator nie otrzymał polecenia przejęcia nowego firmware</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>Zapis firmware do rejestratora nie powiódł się</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>Plik blokady %1 jest zajęty przez inny program od %2.</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>Plik blokady %1 jest zajęty przez %2 na komputerze %3 (proces %4) od %5.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>Nie można zapisać pliku blokady %1: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Nie można użyć pliku blokady %1: %2.</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>nie zawiera blokady</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>PemtoManager jest już uruchomiony.</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>Otwiera plik %1.</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>Nie udało się poprosić go o otwarcie pliku %1.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Upewnij się, że wybrano właściwą lokalną strefę czasową.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Aby zmienić strefę czasową, otwórz &quot;Preferencje&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Bieżąca wartość</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># pomiarów</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / czas</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opcje LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Pokaż alarmy</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Naprzemiennie temp./wilg.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Wilg. duża / temp. mała</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Pokaż temp./30s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Zakresy PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Ustaw maks. / min.</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>jego napęd (%1) zniknął</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>jego napęd „%1” (%2) zniknął</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Nie można odczytać szablonu PDF rejestratora %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 nie jest plikiem PDF.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>Szablon PDF rejestratora %1 jest za duży: rejestrator nie może zaadresować wszystkich jego pól.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>Szablon PDF rejestratora %1 zawiera znaki bez sekwencji ucieczki; nie może zachować swojego rozmiaru.</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Nie można zapisać szablonu PDF rejestratora %1: %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>Jest zbyt duży jak na plik danych rejestratora (ponad %1 MB).</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>Jest krótszy niż nagłówek rejestratora.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>Szablon %1 utworzono dla rejestratora &quot;%2&quot;; ten rejestrator to &quot;%3&quot;. Niczego nie wczytano.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>Szablon %1 utworzono dla rejestratora &quot;%2&quot; z innymi czujnikami lub inną wielkością pamięci niż ten. Niczego nie wczytano.</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Nie można odczytać szablonu: %1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Nie można utworzyć folderu: %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>Nie można utworzyć nazwy pliku w ścieżce głównej.</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Pliki zostały zapisane:</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Ponowne wczytanie rejestratora: </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>Nie zaczyna się tak jak pliki danych tego rejestratora.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Jego zawartość jest uszkodzona lub niekompletna.</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>Plik danych rejestratora %1 nie jest odczytywany: %2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>Automatyczny zapis nie mógł zapisać tych plików:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Bez hasła</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Wprowadź nowe hasło</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Wprowadź ponownie nowe hasło</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>Rejestrator nie może zapisać tego hasła: użyj znaków Latin-1 innych niż ÿ</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksymalna długość hasła: 16 znaków</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Ten rejestrator / plik jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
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
        <translation>Czas/data (dd/mm/rr)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Pomiarów</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>Szablon PDF rejestratora nie został zapisany: %1 &quot;%2&quot; zawiera &quot;%3&quot;, co rejestrator uznałby za jedno ze swoich pól.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>Szablon PDF rejestratora nie został zapisany: nie można zastąpić %1.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>Szablon PDF rejestratora nie został zapisany: brak rejestratora p1Lcd.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Jednorazowy temp. wewn.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Wersja oprogramowania:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. czas trasy:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Jednostka temp.:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Zakres temp.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interwał pomiaru:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Opóźnienie startu:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametr nieustawiony</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Czas startu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Skonfigurowane przez:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Data konfiguracji:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Podsumowanie / statystyki</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>Szablon PDF rejestratora nie został zapisany: biblioteka PDF nie mogła rozpocząć dokumentu.</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Dane techniczne &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmy (czas powyżej / poniżej progów alarmowych)</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten p1Lcd o dokładności +/-0,3°C w zakresie od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Ten p1Lcd o dokładności +/-0,3°C w zakresie od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został skalibrowany w komorze kalibracyjnej Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>Szablon PDF rejestratora nie został zapisany: nie można zapisać %1.</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Ten p1Ri o dokładności +/-0,3°C w zakresie od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został skalibrowany w komorze kalibracyjnej Pemto.</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten p1HT o dokładności +/-0,2°C w zakresie od -40°C do +125°C (od -40°F do +257°F) i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten p1Ri o dokładności +/-0,3°C w zakresie od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ten p1RiH o typ. dokładności pomiaru wilgotności względnej 1,8 %RH w zakresie od 0 do 100%RH, czasie odpowiedzi (T63%) 4 s i rozdzielczości 0,01 %RH.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>Szablon PDF rejestratora nie został zapisany: brak rejestratora Tuvo.</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>Ten p1Lcd o dokładności +/-0,3°C w zakresie od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został przetestowany w komorze klimatycznej Pemto.</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Protokół termicznej inaktywacji wirusów Pemto    Utworzono plik:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Raport jakości                 Plik utworzono:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer trasy:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe trasy:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maksymalna:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minimalna:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas trasy:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura średnia:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Czas w zakresie:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Śr. temp. kinetyczna:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Rozpoczęto:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Zatrzymano:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Zastosowane wyposażenie wzorcowe zapewnia spójność pomiarową z National Institute of Standards and Technology. Urządzenie:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Deklaracja dokładności: </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Podsumowanie / statystyki         Plik utworzono:</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten p1Lcd ma dokładność +/-0,3°C w zakresie od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczość 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Wielorazowy temp./wilg.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Wielorazowy temp. zewn.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Wielorazowy temp. wewn.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Wilgotność %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Światło (lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Ten p1Lcd ma dokładność ±2.0%RH w zakresie od 0%RH do 90%RH.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Ten p1Lcd ma dokładność ±0.3°C w zakresie od -40°C do +80°C.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>Szablon PDF rejestratora nie został zapisany: biblioteka PDF nie mogła dodać strony.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>Szablon PDF rejestratora nie został zapisany: brak rejestratora p1LcdRi.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Ten p1Lcd ma dokładność ±0.2°C w zakresie od -40°C do +80°C i rozdzielczość 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Ten p1Lcd ma dokładność ±0.3°C w zakresie od -40°C do +130°C.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Zakres wilg.:</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Ten p1Lcd o dokładności +/-0,2°C w zakresie od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został skalibrowany w komorze kalibracyjnej Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>Szablon PDF rejestratora nie został zapisany: brak rejestratora p1Ri.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Wielorazowy wys. temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Wielorazowy temp./wilg. wewn.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Ten p1Ri o typ. dokładności pomiaru temperatury +/-0,2°C w zakresie od -40°C do +80°C (od -40°F do +176°F), czasie odpowiedzi (T63%) 2 s i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten p1Ri ma dokładność +/-0,3°C w zakresie od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczość 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ten p1Lcd o typ. dokładności pomiaru wilgotności względnej 1,8 %RH w zakresie od 0 do 100%RH, czasie odpowiedzi (T63%) 4 s i rozdzielczości 0,01 %RH.</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Inteligentny rejestrator wielorazowy</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nr seryjny czujnika:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Status alarmów/statystyki</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Ten Rilo o dokładności +/-0,5°C w zakresie od -40°C do -10°C, +/-0,3°C od -10°C do 80°C (+/-0,9°F od -40°F do 14°F, +/-0,6°F od 14°F do 176°F) i rozdzielczości 0,01°C (°F) został skalibrowany pod względem temperatury w komorze kalibracyjnej Calvirex Recorders.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Wilgotność maksymalna:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Wilgotność minimalna:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Wilgotność średnia:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Oczekiwanie na start</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestruje</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer startu</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Niska bateria</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Osiągnięto #pomiarów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer stopu</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Następna kalibracja:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Wilg.</translation>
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
        <translation>Ciągłe</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łączne</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Poza zakresem</translation>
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
        <translation>nieustawiony</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzono:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Plik utworzył:</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Żaden z wybranych rejestratorów nie jest rejestratorem p1LcdRi z zapisem.</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>Interwał rejestratora referencyjnego wynosi 0 s, więc cykl nie ma kroków.</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Przy interwale rejestratora referencyjnego cykl zawiera więcej niż %1 kroków: zapisy są zbyt od siebie oddalone.</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>Biblioteka PDF nie mogła rozpocząć raportu.</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Ten raport wygenerowano na podstawie następującego zestawu surowych danych:</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Początek cyklu:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Koniec cyklu:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Czas trwania cyklu:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># rejestratorów:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Maksimum:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Minimum:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Zastosowane wyposażenie wzorcowe zapewnia spójność pomiarową z National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Punkty gorące &amp; zimne</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Punkty wysokie &amp; niskie</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Anulowano: nie zapisano raportu, istniejące pliki pozostały bez zmian.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Nie można zapisać raportu jako %1.</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Nie można zapisać pliku surowych danych %1: %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>Plik surowych danych został anulowany; %1 pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Wewnętrzny:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Zewnętrzny:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Data czas</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>Wilg.%</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura wewnętrzna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Wilgotność wewnętrzna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Światło wewnętrzne (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; czas</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura zewnętrzna (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Wilgotność (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Światło (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura otoczenia (°C)</translation>
    </message>
</context>
<context>
    <name>CSecretStore</name>
    <message>
        <source>The protected store %1 is not used: %2 The credentials and keys kept there are not known, and none can be kept until it is put right.</source>
        <translation>Chroniony magazyn %1 nie jest używany: %2 Przechowywane w nim dane logowania i klucze są nieznane i nie można niczego przechować, dopóki nie zostanie poprawiony.</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>Nie skonfigurowano serwera.</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>Tego adresu nie ma na serwerze.</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>Nie można zaszyfrować zapytania.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Nie znaleziono informacji o aktualizacji na serwerze:</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>Żądanie do serwera nie powiodło się: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>Pobrano nowe współczynniki kalibracji; zostaną one przesłane do rejestratora Rilo podczas następnej konfiguracji.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Nowa data kalibracji: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Termin następnej kalibracji: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Nie znaleziono pliku kalibracji na serwerze.</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>Plik z serwera jest za duży: nie zapisano.</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Dostępna jest nowa wersja: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Czy chcesz przeprowadzić tę aktualizację?</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Nie można otworzyć strony pobierania.</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Aplikacja jest aktualna: </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>Nie można zapisać pliku z serwera: %1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>nie wybrano rejestratora</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>jest zbyt duży</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>Plik kalibracji z serwera dla %1 został odrzucony: %2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>Plik z serwera nie jest obrazem firmware: nie zapisano (%1).</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>daty kalibracji %1</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>wysyłanie dat kalibracji %1</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>wysyłanie opisu %1</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>lista firmware</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>obraz firmware %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>współczynniki kalibracji %1</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>plik kalibracji %1</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>program aktualizacji</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>informacje o aktualizacji</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>żądanie typu %1</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>ponad %1 żądań dotyczących tego rejestratora w ciągu minuty; to żądanie nie zostało wysłane.</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>Żądanie do serwera nie powiodło się: %1 (%2)</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>Serwer nie przyjął tego, co wysłano dla %1: odpowiedział „%2”.</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>jego odpowiedź jest pusta.</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>Daty kalibracji z serwera dla %1 zostały odrzucone: %2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>odpowiedź jest pusta.</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>odpowiedź nie jest informacją o kalibracji.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Ścieżka główna</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Utwórz podfolder wg:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (rrrrmmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nazwa pliku po separatorze &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - większość lokalizacji&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Bieżący czas w wybranej lokalizacji:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Jednostka temperatury:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separator CSV Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Separator dziesiętny Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia aktywacji MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Opóźnienie przycisku start (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Autoaktualizacja wyłączona</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Moduł przycisków szablonów</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Moduł aktualizacji kalibracji</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Moduł aktualizacji daty kalibracji</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>Moduł offsetu użytkownika</translation>
    </message>
    <message>
        <source>WYN mode</source>
        <translation>Tryb WYN</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>User Maintenance Mode</source>
        <translation>Tryb serwisowy użytkownika</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Po wykryciu rejestratora</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Ustaw kartę</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Dodaj datę i czas do nazwy pliku.</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Zapisz PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Otwórz PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Autowczytywanie</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Sygnał przycisku</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Sygnał alarmu</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Podwójna kontrola</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Kolor / grubość / motywy</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Krzywa #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarm bardzo wysoki</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm wysoki</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm niski</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm bardzo niski</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Pokaż tytuł</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Pokaż tabelę statystyk</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Pokaż legendy</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numer seryjny (multi-link)</translation>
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
        <translation>Styl: linie</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Styl: wypełnienie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opcje danych:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Dodaj dane techniczne</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Dodaj alarmy</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Dodaj statystyki</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Dodaj dane</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Bez kolorów</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Kolorowy tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Kolorowe tło</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Synchr. multi-link wg daty i czasu</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Synchr. multi-link od pierwszego pomiaru</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Kolor / grubość PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Zakresy X &amp;&amp; Y w PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura wewnętrzna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Zakres ręczny</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Zakres z wykresu</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X początek</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X koniec</translation>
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
        <translation>Wilgotność</translation>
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
        <translation>Opcje PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Dodaj dane do pliku PDF generowanego przez tę aplikację</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Dodaj MKT do raportu wielu rejestratorów</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Otwórz PDF po utworzeniu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Tryb surowych danych</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Wewn. T=skorygowana / zewn. T=surowa</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Wymuś LCD WŁ.</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Kalibracja przed korektą (zapisz plik kalibracji w ścieżce vMD)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Użytkownik / administrator</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Ścieżka ustawień użytkownika / administratora</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Komputer lokalny</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Ścieżka zdalna</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adres serwera CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nazwa użytkownika FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Hasło FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Edycja profili</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Plik szablonu:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportuj wszystko</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importuj wszystko</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>Plik jest większy niż 1 MiB.</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>Plik nie zawiera poprawnego JSON: %1.</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>Plik nie zawiera listy profili.</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>Plik zawiera więcej niż %1 profili.</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Profil %1: &quot;%2&quot; nie jest tekstem.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Nie można zapisać pliku: %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Bieżący czas w wybranej lokalizacji: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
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
        <translation>Spacja</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Ścieżka główna</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Uruchom ponownie aplikację.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Ścieżka kalibracji</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Ścieżka użytkownika / administratora</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Ten folder nie może przechowywać zarządzania użytkownikami: %1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Zapisz profile</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Pliki JSON (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>Profile nie zostały wyeksportowane do %1.
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Otwórz profile</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>Profile z %1 nie zostały zaimportowane; lista pozostaje bez zmian.
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>Profil %1: ID musi składać się ze znaków drukowalnych i mieć najwyżej %2 bajtów (litera taka jak &quot;ü&quot; zajmuje dwa).</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>Profile %1 i %2 mają to samo ID &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>Profil &quot;%1&quot; ma już ID &quot;%2&quot;: rejestrator nie odróżniłby ich. ID pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>T. wewn.°C</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>T. zewn.°C</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>R.H.% wewn.</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux wewn.</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>T. otoczenia °C</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nieustawiony</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm bardzo wysoki:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Bardzo wysoki, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Bardzo wysoki, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Bardzo wysoki, poza zakresem:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm wysoki:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Wysoki, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Wysoki, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Wysoki, poza zakresem:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm niski:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Niski, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Niski, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Niski, poza zakresem:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm bardzo niski:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Bardzo niski, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Bardzo niski, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Bardzo niski, poza zakresem:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmy (czas powyżej / poniżej progów alarmowych)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametr nieustawiony</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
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
        <translation>Jednostka wilg.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Zakres wilg.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Jednostka światła:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Zakres światła:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer trasy:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe trasy:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Jednostka temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Zakres temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interwał pomiaru:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Opóźnienie startu:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Czas startu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Czas rejestracji:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Następna kalibracja:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Dane techniczne &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maksymalna:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minimalna:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura średnia:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Średnia temperatura kinetyczna:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas trasy:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Czas w zakresie:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Rozpoczęto:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Zatrzymano:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Odczytano:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nr seryjny czujnika:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Licznik użycia:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer startu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Niska bateria</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Osiągnięto #pomiarów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer stopu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Oczekiwanie na start</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestruje</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Podsumowanie / statystyki</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wiele</translation>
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
        <translation>Śr.T.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>Maks.W.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>Min.W.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>Śr.W.</translation>
    </message>
    <message>
        <source>%1 (logger&apos;s setting)</source>
        <translation>%1 (ustawienie rejestratora)</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obrazek:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Szablon nr %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nowe hasło do zarządzania użytkownikami.
Wprowadź stare hasło i dwukrotnie nowe.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Stare hasło:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nowe hasło:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Logowanie do zarządzania użytkownikami</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>Przywróć z kopii zapasowej...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>Plik użytkowników %1 został zmieniony poza programem: jego kod uwierzytelniający się nie zgadza. Logowanie jest zablokowane.</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>Komputer, którego klucz zarządzania użytkownikami (&quot;[UserAdmin] key&quot; w %1) różni się od klucza, którym zapisano plik, widzi to samo.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>Plik użytkowników %1 jest uszkodzony. Logowanie jest zablokowane do czasu przywrócenia go z kopii zapasowej.</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>Ścieżki audytu z %1 w kopii zapasowej nie można zweryfikować. Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>Kopia zapasowa nie przechodzi kontroli integralności. Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>Pliku użytkowników w kopii zapasowej nie można zweryfikować. Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>Nie wybrano folderu.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Nie można znaleźć folderu %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Nie można zapisywać w folderze %1.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>Nie można użyć folderu zarządzania użytkownikami: %1 Logowanie jest zablokowane, dopóki nie będzie to możliwe.</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>Aby użyć innego folderu, zmień &quot;filePathUA&quot; w grupie [Settings] pliku %1 albo ustaw tam &quot;modeRemoteFilePathUA&quot; na 0, aby użyć własnego folderu tego komputera.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>Nie można przechować klucza zarządzania użytkownikami w %1. Logowanie jest zablokowane, dopóki nie będzie to możliwe.</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>Brak pliku użytkowników %1. Logowanie jest zablokowane.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>Nie można przywrócić kopii zapasowej: %1. Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>Plik użytkowników %1 nie ma kodu uwierzytelniającego, choć jego folder jest zapieczętowany: został zastąpiony poza programem. Logowanie jest zablokowane.</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>Plik użytkowników %1 jest starszą kopią (generacja %2) niż najnowsza znana (generacja %3): został przywrócony poza programem. Logowanie jest zablokowane.</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>Plik użytkowników %1 nie jest tym, który ścieżka audytu zapisała dla jego generacji %2. Logowanie jest zablokowane.</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>Administrator może przywrócić zarządzanie użytkownikami z kopii zapasowej: naciśnij &quot;Przywróć z kopii zapasowej...&quot; i zaloguj się nazwą i hasłem administratora z tej kopii.</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>Plik użytkowników %1 został zapisany przez starszą wersję i nie ma kodu uwierzytelniającego. Zalogować może się tylko administrator; plik zostanie wtedy zapieczętowany i od tej chwili każdy komputer odrzuci plik użytkowników z tego folderu bez jego kodu.</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>Klucz zarządzania użytkownikami (&quot;[UserAdmin] key&quot; w %1) musi być liczbą szesnastkową o co najmniej 32 cyfrach (128 bitów). Logowanie jest zablokowane, dopóki każdy komputer współdzielący folder nie będzie miał takiego klucza.</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>Nazwa i hasło nie należą do administratora z kopii zapasowej. Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>Nie można zablokować folderu %1.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>Nie można przechować klucza zarządzania użytkownikami w %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Nie można zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>Nie można zmienić nazwy %1 na %2: %3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>Plik użytkowników %1 należy do innego folderu zarządzania użytkownikami. Logowanie jest zablokowane.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>Plik użytkowników %1 (generacja %2) nie wynika z najnowszego, jaki widział ten komputer (generacja %3): ścieżka audytu nie zapisuje każdej generacji pośredniej. Logowanie jest zablokowane.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>Plik użytkowników %1 (generacja %2) nie jest zapisany w ścieżce audytu. Logowanie jest zablokowane.</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>Nie można zachować kopii zastępowanego pliku użytkowników jako %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>jej plik użytkowników należy do innego folderu zarządzania użytkownikami</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>jej plik użytkowników (generacja %1) nie jest najnowszym zapisanym (generacja %2) ani nowszym, a przywracanie nie może cofnąć się poza niego</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Nie można odczytać pliku użytkowników %1: %2. Logowanie jest zablokowane, dopóki nie będzie można go odczytać lub nie zostanie przywrócony z kopii zapasowej.</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>jej plik użytkowników (generacja %1) jest starszy niż najnowszy zapisany (generacja %2)</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>a folder nadal zawiera nowszy</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>a %1 nie jest w nim aktywnym administratorem</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>a ścieżka audytu zapisuje, że %1 został po niej usunięty lub utracił prawo administratora</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>Klucz zarządzania użytkownikami tego komputera nie jest kluczem folderu %1: nie potwierdza żadnego z zapieczętowanych plików folderu.</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>Na tym komputerze nie skonfigurowano klucza zarządzania użytkownikami, a folder %1 jest zapieczętowany kluczem.</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>Folder jest otwierany tylko do odczytu: nic nie jest w nim zapisywane, a logowanie jest zablokowane. Klucz ustawia się jako &quot;[UserAdmin] key&quot; w %1; każdy komputer współdzielący folder potrzebuje tam klucza folderu.</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>Do tego czasu logowanie jest zablokowane.</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>Folder %1 jest zapieczętowany kluczem.</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>Sprawdzanie ścieżki audytu...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>Punkt %1 tabeli RTD jest poza zakresem (wzorzec od 0 do 655.35, wartość rejestratora od 0 do 65535).</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>Daty kalibracji muszą mieścić się między 2000 a 2255.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; wykracza poza lata, które rejestrator może przechować (2000 do 2255)</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; nie jest datą (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; nie jest datą (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>brak %1</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>nie zawiera kalibracji</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>kończy się w środku wiersza</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>to kalibracja &quot;%1&quot;, a nie %2</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; jest za duże dla rejestratora</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; jest za małe dla rejestratora: zostałoby zapisane jako 0</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 jest poza zakresem od %3 do %4</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzono:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer trasy:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe trasy:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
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
        <translation>Temperatura maksymalna:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minimalna:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas trasy:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura średnia:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Czas w zakresie:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Śr. temp. kinetyczna:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Rozpoczęto:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Zatrzymano:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>Raport kalibracji</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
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
        <translation>Zatrzymany, gotowy do ponownego uruchomienia</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>w opóźnieniu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestruje</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (plik)</translation>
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
        <translation>Uruchom ponownie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Świadectwo kalibracji</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Aktualizuj daty kalibracji</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Bieżąca trasa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Maks. trasa (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data kalibracji:</translation>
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
        <translation>Następna kalibracja:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset wilg.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># resetów</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguracja / alarmy</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Ciągłe</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łączne</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Bardzo wysoki</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Bardzo niski</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Wilg. wewn.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Interwał pomiaru</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Auto. czas startu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Auto. czas stopu</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Start ręczny z opóźnieniem</translation>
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
        <translation>Czas rejestracji</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autostart wg temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>z opóźnieniem</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Przycisk stop aktywny</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Ręczny restart aktywny</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED na żądanie</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD zawsze wł.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>WYN aktywny</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Ręczne kasowanie alarmów</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Dodaj / edytuj tekst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Ponowna ocena</translation>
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
        <translation>Zastosuj do wszystkich</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Zapisz i aktualizuj dane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Wprowadź</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Bez pytania</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Użytkownik / administrator</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Hasło powinno mieć co najmniej 6 znaków, w tym co najmniej 1 cyfrę i 1 wielką literę.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Powtórz hasło:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Nr pracownika: (1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Konto wygasa:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Poziom dostępu:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Przeglądający</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Aktywny?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Hasło wygasa (dni):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Po wygaśnięciu hasła konto może odblokować:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Dodaj wpis do ścieżki audytu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Limit czasu do wylogowania (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Ścieżka audytu</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produkcja seryjna</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Ścieżka produkcji</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Czytnik kodów kreskowych aktywny</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Zatrzymaj rejestrator</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Zapisz PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Zapisz PDF rejestratora</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Sprawdź wersję firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. liczba pomiarów</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Sprawdź # resetów</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Odczytaj czujnik (min/maks, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Sprawdź datę i czas &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Wyłącz rejestrator</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Wyczyść kalibrację</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Pobierz kalibrację z serwera</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Zwiększ nr opisu</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Pozycja kal.</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Wiersz:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Poz.:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Podwójna kontrola</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Sprawdź historię</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Konfiguruj rejestrator</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktywna korekta</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Punkty kalibracji (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Wycz.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Pobierz, ustaw &amp; konfiguruj</translation>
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
        <translation># punktów:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Oblicz.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informacje o kalibracji</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Raport PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Rozpocznij proces kalibracji</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synchronizuj przebiegi wzorca i rejestratora</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchr.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Pierwsza kalibracja</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Przed korektą</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Po korekcie</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>Ścieżka vMD:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Plik wzorca T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Plik wzorca H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Ścieżka PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilność +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punktów:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Dokładność +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Wilg. Tmin/Tmax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Domyśl.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Kor.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Komora</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabela korekcyjna komory</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Położenie wzorca</translation>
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
        <translation>Wzorz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Bież.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Ustaw rejestrator w trybie administratora.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Ustaw rejestrator w trybie użytkownika.</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Podłącz ponownie rejestrator, aby odświeżyć dane.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Ścieżka wilg.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Ścieżka temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Ścieżka końcowa:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>Deklaracja z PMD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Deklaracja dla partii</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Deklaracje zbiorczo</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Utwórz PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Nr seryjny:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Odczytaj CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synchr. czasu</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Pobierz z konfiguracji</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Sprawdź CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Utwórz deklarację</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Raport termiczny</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Zapisz wszystkie pliki</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>Odśwież PMD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Sprawdź aktualizację</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synchronizuj RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Rejestratory danych / pliki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Tryb odzyskiwania</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Odzyskaj</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Oceń ponownie</translation>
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
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista urządzeń</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debugowanie</translation>
    </message>
    <message>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <source>Create new p1Lcd file</source>
        <translation>Utwórz nowy plik p1Lcd</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>Utwórz nowy plik p2</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Wczytaj szablon</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Zapisz tekst</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Zapisz plik tekstowy</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Zapisz Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Zapisz plik Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Zapisz plik PDF</translation>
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
        <translation>Zamknij ten plik</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Zamknij wszystkie pliki</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programuj rejestrator</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport kalibracji</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Pobierz daty kalibracji</translation>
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
        <translation>Utwórz nowy plik p1</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Ustaw wszystkie korekty kalibracji</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Resetuj wszystkie korekty kalibracji</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Ustaw wszystkie pierwsze kalibracje</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Resetuj wszystkie pierwsze kalibracje</translation>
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
        <translation>Pobierz kalibrację z chmury</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Otwórz plik kalibracji</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Karta Produkcja</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Eksport serii do Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Eksport serii do tekstu</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Eksport serii do PDF</translation>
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
        <translation>Kopia zapasowa: użytkownik / administrator</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Przywracanie: użytkownik / administrator</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Ustaw wszystkie &apos;przed korektą&apos;</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Resetuj wszystkie &apos;przed korektą&apos;</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Ustaw wszystkie &apos;po korekcie&apos;</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Resetuj wszystkie &apos;po korekcie&apos;</translation>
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
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>Nowe hasło musi różnić się od poprzednich haseł.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Zmieniono limit czasu: %1 min</translation>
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
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Brak dostępnych tras.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Niska bateria</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. otocz.</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Czyszczenie kalibracji w rejestratorze: </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Rejestrator danych</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Pobieranie pliku kalibracji z serwera: </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>Kalibracja nieustawiona: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Ustawianie kalibracji w rejestratorze: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Pobieranie dat kalibracji: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Otwórz pliki kalibracji</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nowe współczynniki kalibracji zostaną przesłane do rejestratora podczas następnej konfiguracji.</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>Zapisano kalibrację: </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Nie można zapisać pliku kalibracji w &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Ścieżka kalibracji rejestratora</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Ścieżka PDF raportu kalibracji</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Otwórz wzorcowy plik kalibracji</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Auto. raport kalibracji: zatrzymano!</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Nie masz uprawnień do konfigurowania rejestratorów.</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>Nie masz uprawnień do otwierania ani zamykania plików danych.</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>Nie masz uprawnień do zmiany preferencji.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Tylko administrator może to zrobić.</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Najpierw wprowadź hasło rejestratora.</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Nic nie zostało zapisane w rejestratorze %1: %2.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguracja nieudana, rejestrator: </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>Karta konfiguracji pokazuje inny rejestrator: nic nie zapisano.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Nie można utworzyć szablonu PDF rejestratora: nic nie zapisano do rejestratora.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Nie można przygotować szablonu PDF rejestratora: nic nie zapisano do rejestratora.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Czas automatycznego startu już minął.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Czas automatycznego zatrzymania już minął.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Konfiguracja rejestratora: </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Konfiguracja zachowana, nic nie zapisano do rejestratora: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Gotowe, odłącz rejestrator: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Uwaga: wybrano opcje startu, które mogą nastąpić po osiągnięciu automatycznego czasu zatrzymania, kończącego rejestrację.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Wybrany szablon nie pasuje do bieżącego urządzenia: </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>Nie można odczytać szablonu: </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Ta ścieżka główna nie istnieje: </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>Firmware można zaktualizować tylko w podłączonym rejestratorze.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Pokaż tytuł</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Pokaż legendy</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Pokaż tabelę statystyk</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Przechwyć wykres</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Ustaw zakres wykresu na PDF temperatury</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Ustaw zakres wykresu na PDF wilgotności</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Ustaw początek raportu</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Ustaw koniec raportu</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Kopiuj wykres do schowka.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Nie zapisano: </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Nic nie skopiowano: %1 nie został utworzony (Utwórz PDF).</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>Nic nie skopiowano: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>Nie masz uprawnień do otwierania plików danych.</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>Nie udało się otworzyć tego pliku:</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>Nie udało się otworzyć tych plików:</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>To nie jest plik danych: jego nazwa nie kończy się na .pmd.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Nie można go odczytać: %1.</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>To nie jest plik danych modelu rejestratora, który ten program odczytuje.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Jego zawartość jest uszkodzona lub niekompletna.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>Nie masz uprawnień do zmiany ustawień produkcji.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Ścieżka główna</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>Nie masz uprawnień do zapisywania ani eksportowania plików danych.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Zapisano:</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Zapisz plik jako...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Pliki tekstowe (*.txt);;Pliki Excel (*.csv);;Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>Zapis został w międzyczasie zamknięty; nic nie zapisano.</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Nic nie zapisano: nazwa musi kończyć się na .pmd, .txt, .csv lub .pdf.</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>Folder nie istnieje: %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>Plik jest tylko do odczytu: %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>Nie można zapisywać w folderze: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>Nie można zapisać pliku PDF: %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>Zapis nie jest już otwarty.</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Dla tego rodzaju rejestratora nie ma raportu PDF.</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>Zapis nie zawiera danych do raportu.</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>Nie można utworzyć nazwy pliku w folderze.</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Wybrane rejestratory innego modelu, pominięte w raporcie: %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1: brak pliku danych, obok którego można zapisać</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Anulowano po %1 z %2 raportów; pozostałych nie zapisano.</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>Nie można zapisać tych plików:</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>Zbyt wiele nieudanych logowań. Odczekaj %1 s przed następną próbą.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Użytkownik: %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Nie można zapisać pliku użytkowników %1. Nowe hasło obowiązuje tylko do zamknięcia programu.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Ostrzeżenie!

Nieprawidłowe hasło, spróbuj ponownie...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>Nie można zapisać pliku użytkowników %1.</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Ścieżka audytu z %1: nienaruszona, wpisy: %2.</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Ścieżka audytu z %1: NARUSZONA od wpisu %2. Została zmieniona poza programem; przywróć ją z kopii zapasowej.</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Ścieżka audytu z %1: starszy plik bez ochrony przed manipulacją.</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>Ścieżka audytu z %1: brak wpisów.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ta nazwa użytkownika jest już zajęta: </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>Ten numer pracownika jest już zajęty: %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Ścieżka przywracania</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Ścieżka docelowa kopii zapasowej</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Kopia zapasowa wykonana.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Sukces</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Kopia zapasowa nieudana.
Błąd</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Przywracanie nieudane.
Błąd</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Przywracanie zakończone.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Sukces
Uruchom ponownie aplikację...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Ponowna ocena: %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Rejestratory, pliki danych, wykresy, raporty i konfiguracja działają bez niego. Strona producenta, sprawdzanie aktualizacji, wymiana kalibracji i pobieranie firmware wymagają jego adresu.</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>Adres ustawia się w tym pliku, w sekcji [Server]; program odczytuje go przy starcie:</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>Bateria rejestratora jest zbyt słaba, aby go skonfigurować.</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>Rejestrator nie ma już żadnej trasy do zapisu.</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Najpierw wybierz sposób startu rejestratora: „%1”, „%2” lub „%3”.</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>Najpierw kliknij przycisk szablonu.</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>Ten przycisk szablonu jest już włączony.</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>Ten przycisk szablonu jest już wyłączony.</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Zaznacz jeden zapis: jego okno ponownej oceny zostanie zastosowane do wszystkich otwartych zapisów.</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>Najpierw wpisz identyfikator kalibracji.</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Najpierw wybierz istniejący folder na raporty PDF.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>Raport jest nadal zapisywany: poczekaj na zakończenie lub anuluj go.</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>Ten zapis jest plikiem danych, a nie rejestratorem: skonfigurować można tylko podłączony rejestrator.</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>Ten nowy zapis nie jest rejestratorem: skonfigurować można tylko podłączony rejestrator.</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>Rejestrator zostanie skonfigurowany.
Wszystkie dane w pamięci rejestratora zostaną usunięte. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>Zapis o numerze seryjnym %1 nie jest podłączonym rejestratorem: nic nie zostanie zapisane.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>Nie można zapisać preferencji w %1:
%2
Zmiany wprowadzone teraz zostaną utracone przy następnym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>Niezapisane scalone pliki kalibracji:</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>Zapieczętować teraz plik użytkowników?</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>Nie udało się zapieczętować pliku użytkowników %1.</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>Naruszone dni ścieżki audytu zostały zastąpione; każdy jest przechowywany obok pod nazwą kończącą się na &quot;.broken-&quot; i czasem przywracania: %1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>Te dni ścieżki audytu są nadal naruszone lub brakuje ich: %1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Uruchom ponownie aplikację...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>Ścieżka audytu ze wszystkich dni (%1): nienaruszona.</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>Ścieżka audytu ze wszystkich dni (%1): naruszone dni: %2; brakujące dni: %3. Przywróć je z kopii zapasowej (Przywracanie: użytkownik / administrator).</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>Nie można było zapisać ścieżki audytu, więc to nie zostało w niej odnotowane:</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>Nie można było zapisać ścieżki audytu, więc tego nie wykonano:</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>Jego nagłówek podaje rejestrator innego modelu niż jego bajt modelu: nie jest odczytywany jako żaden z nich.</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>Jego nagłówek nie daje odczytom ważnego czasu: początek nie jest datą lub interwał pomiaru wynosi 0.</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>Jest krótszy niż konfiguracja p2 (%1 bajtów).</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>Folder przechowuje kopię swojego najnowszego pliku użytkowników (generacja %1). Przywrócić ją przy użyciu właśnie wpisanej nazwy i hasła? Wybierz Nie, aby zamiast tego przywrócić z folderu kopii zapasowej.</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>Jego znacznik należy do innej rodziny rejestratorów niż jego bajt modelu: nie jest odczytywany jako żaden z nich.</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>Nie wybrano żadnego zapisu: raport nic by nie pokazał.</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>Nic nie jest otwarte: nie ma zapisu do zapisania ani eksportu.</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>Konfiguracja p2 nie zawiera odczytów: nie jest zapisywana ani eksportowana jako plik danych.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>Nie można zapisać polecenia do rejestratora %1</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>Wylogowanie %1 zamknęło to, co było jeszcze otwarte: %2. To, co nie zostało tam zapisane, zostało odrzucone.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>Hasło rejestratora</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>Przycisk szablonu</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>Plik użytkowników z kopii zapasowej jest starszy niż najnowszy z folderu, który został zachowany; dni ścieżki audytu pochodzą z kopii zapasowej.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>Dnia %1 %2 przywrócił zarządzanie użytkownikami z kopii zapasowej (plik użytkowników generacja %3).</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>Anulowano po %1 z %2 plików; pozostałych nie zapisano.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2”: %3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>Własny raport PDF rejestratora nie potrafi narysować tych liter i drukuje w ich miejscu „?”:

%1

Teksty pozostają takie, jak wpisano, a raporty tego programu pokazują je w całości. Czy mimo to skonfigurować rejestrator z tymi tekstami?</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>W %1 nie ma jeszcze administratora. Zaloguj się jako &quot;admin&quot; z pustym hasłem, a następnie wybierz hasło administratora.</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>Folder %1 jest już używany: zaloguj się jako jeden z jego administratorów, aby włączyć zarządzanie użytkownikami.</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>Ten komputer otwiera folder zarządzania użytkownikami %1 po raz pierwszy: zaloguj się nazwą i hasłem jednego z jego użytkowników.</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>Zamknięcie tego okna pozostawia zarządzanie użytkownikami wyłączone na tym komputerze.</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>To logowanie zostało odrzucone: w %1 nie ma jeszcze pliku użytkowników, więc jedynym użytkownikiem jest &quot;admin&quot;, który nie ma jeszcze hasła. Zaloguj się jako &quot;admin&quot; z pustym hasłem, a następnie wybierz jego hasło.</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>Tylko administrator może włączyć zarządzanie użytkownikami.</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>Zarządzanie użytkownikami pozostaje wyłączone: logowanie zostało zamknięte, zanim ktokolwiek się zalogował. Nic nie jest odrzucane i nic nie jest zapisywane w jego folderze. Zaznacz &quot;21CFR part 11&quot; w preferencjach, aby uruchomić je ponownie.</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>Zarządzanie użytkownikami nie jest włączone w tym uruchomieniu programu: nikt nie jest zalogowany, więc nikt nie zostaje wylogowany.</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>generacja %1 pliku użytkowników została cofnięta wraz z tym, co zmieniła w użytkownikach.</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>generacje od %1 do %2 pliku użytkowników zostały cofnięte wraz z tym, co zmieniły w użytkownikach.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>Dnia %1 %2 przywrócił zarządzanie użytkownikami z kopii zapasowej, której plik użytkowników (generacja %3) jest starszy niż najnowszy znany (generacja %4): %5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Otwieranie plików...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>Jest większy niż %1 kB, znacznie więcej, niż zawiera plik ustawień.</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>Zserializowana wartość w nim deklaruje więcej, niż zawiera.</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>Zawiera zserializowaną wartość rodzaju, którego nie zawiera żaden plik ustawień.</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>Zawiera zbyt głęboko zagnieżdżone wartości zserializowane.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Nie można go odczytać.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Gotowy: podłącz %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Gotowy: podłącz rejestrator...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Wybierz szablon</translation>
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
        <translation>%1 do %2</translation>
    </message>
</context>
</TS>
