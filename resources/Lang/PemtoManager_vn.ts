<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Tên công ty</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Tên ứng dụng</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 12/3/2026: phiên bản cho Linux + mặc định của menu LCD giữ các mục đã chọn + sửa kiểm tra độ dài mật khẩu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 18/2/2026: hỗ trợ firmware 4.24 + hỗ trợ firmware 5.21 + sửa trục độ ẩm&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 26/1/2026, báo cáo thẩm định đa lựa chọn&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 4/1/2026: hỗ trợ firmware 4.06 + hỗ trợ firmware 1.07 + cài đặt năng lượng hoạt hóa MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 13/12/2025, hỗ trợ firmware 3.07 + sửa giờ mùa hè trong thời gian bắt đầu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 20/11/2025: sửa kiểm tra đồng hồ + sao lưu và khôi phục dữ liệu người dùng + giá trị tiệt trùng F0 trong báo cáo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 29/10/2025: nút mẫu có hình ảnh + quản lý người dùng với nhật ký kiểm tra + tự động đăng xuất&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 7/10/2025: mẫu cấu hình&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 15/9/2025: chọn thang đo PDF cho bộ ghi p1LcdRi + hồ sơ cấu hình&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 23/8/2025: sửa trễ khởi động trên một ngày&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 1/8/2025: mô tả trên PDF + cài đặt menu LCD cho bộ ghi p1Lcd + sửa kiểm tra đồng hồ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 10/7/2025: hỗ trợ firmware 5.17 + sửa giờ mùa hè trong thời gian bắt đầu + trễ nút khởi động trên LCD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 17/6/2025: sửa lỗi rút bộ ghi khi đang đọc + hỗ trợ firmware 3.29 + mật khẩu bộ ghi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 26/5/2025: thời gian trong giới hạn&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 4/5/2025: thời lượng cảnh báo trong thống kê&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 11/4/2025: hỗ trợ firmware 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 20/3/2025: báo cáo PDF kèm danh sách dữ liệu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 26/2/2025: sửa lỗi rút bộ ghi khi đang đọc + trang chủ + xuất TXT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 4/2/2025: hỗ trợ firmware 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 12/1/2025, sửa lỗi rút bộ ghi khi đang đọc + kiểm tra cập nhật + sửa vị trí chú giải đồ thị&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 21/12/2024: sửa bản ghi trống + tự động lưu sau khi tải xuống&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 29/11/2024, sửa bản ghi trống&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 6/11/2024, hỗ trợ firmware 1.19 + chọn múi giờ + hỗ trợ firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 15/10/2024: bản dịch tiếng Bồ Đào Nha + hỗ trợ firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 23/9/2024: hỗ trợ firmware 1.13 + bản dịch tiếng Hà Lan&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 31/8/2024: sửa dấu thập phân khi xuất + hỗ trợ firmware 2.08 + sửa kiểm tra đồng hồ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 9/8/2024: bản dịch tiếng Ba Lan + bản dịch tiếng Đan Mạch + sửa mô tả dài trong PDF&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 18/7/2024, hỗ trợ firmware 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 25/6/2024: nhãn PDF tiếng Trung và tiếng Nhật + sửa hiển thị trễ cảnh báo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 3/6/2024: hỗ trợ firmware 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 12/5/2024: bộ ghi nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 20/4/2024: hỗ trợ firmware 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 28/3/2024: sửa thời lượng tối đa + bộ ghi Vintor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 6/3/2024, hỗ trợ firmware 4.24 + sửa phân trang bảng báo cáo + hỗ trợ firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 13/2/2024: sửa trục độ ẩm&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 21/1/2024: dòng Wd1 + hỗ trợ firmware 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 30/12/2023, bộ ghi Rilo + bộ ghi p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 8/12/2023, sửa thống kê với một mẫu duy nhất&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 15/11/2023, hỗ trợ firmware 3.13 + hỗ trợ firmware 4.28 + bộ ghi hộp Tuvo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 24/10/2023: kênh ánh sáng + hỗ trợ firmware 1.29 + dải đo cực lạnh&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 2/10/2023, sửa hạn hiệu chuẩn + hỗ trợ firmware 4.18 + hỗ trợ firmware 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 10/9/2023: bảng đầu dò RTD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 18/8/2023: các biến thể đầu dò ngoài + sửa phân trang bảng báo cáo + sửa thông báo tệp đã lưu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 27/7/2023, tùy chọn LCD luôn bật + hỗ trợ firmware 6.02 + hỗ trợ firmware 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 5/7/2023: sửa vị trí chú giải đồ thị + sửa mô tả dài trong PDF + tùy chọn tiếng bíp cảnh báo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 12/6/2023, tùy chọn khởi động lại thủ công + sửa thống kê với một mẫu duy nhất&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 21/5/2023: hỗ trợ firmware 3.15 + tùy chọn nút dừng + sửa hiển thị trễ cảnh báo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 29/4/2023: hỗ trợ firmware 1.25 + khởi động theo nhiệt độ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 6/4/2023: chế độ chuyến + ghi vòng&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 15/3/2023: hỗ trợ firmware 6.08 + sửa dấu phân cách CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 21/2/2023: sửa dấu phân cách CSV + đánh giá lại trên khoảng thời gian đã chọn&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 29/1/2023: sửa thống kê với một mẫu duy nhất + chủ đề màu đồ thị&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 7/1/2023, xuất đồ thị ra JPG + hỗ trợ firmware 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 16/12/2022: hỗ trợ firmware 3.13 + con trỏ dò và thu phóng trên đồ thị + hỗ trợ firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 24/11/2022: sửa kiểm tra sau khi cấu hình + điểm đánh dấu trên đồ thị + sửa mức pin với firmware cũ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 1/11/2022: chú thích trên đồ thị + hỗ trợ firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10/10/2022, nhật ký sản xuất hằng năm + nâng cấp firmware từ máy chủ + lịch sử firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 18/9/2022: sửa mức pin với firmware cũ + sửa hộp nhập mật khẩu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 26/8/2022: sửa vị trí chú giải đồ thị + hỗ trợ firmware 4.18 + sửa dấu phân cách CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 4/8/2022, sửa bản ghi trống&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 13/7/2022, hiệu chuẩn tối đa bảy điểm + hiệu chuẩn độ ẩm + hỗ trợ firmware 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 20/6/2022: hợp nhất hiệu chuẩn + ngày hiệu chuẩn từ máy chủ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 29/5/2022: báo cáo chất lượng&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 7/5/2022: hỗ trợ firmware 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 15/4/2022: sửa hiển thị trễ cảnh báo + xác nhận độ chính xác cho một lô + quy trình xử lý nhiệt&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 23/3/2022: sửa kiểm tra đồng hồ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 1/3/2022: tệp CSV dữ liệu thô kèm báo cáo thẩm định&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 7/2/2022, giá trị tiệt trùng F0 trong báo cáo + cài đặt năng lượng hoạt hóa MKT + báo cáo thẩm định đa lựa chọn&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 15/1/2022: sửa trễ khởi động trên một ngày + sao lưu và khôi phục dữ liệu người dùng + hỗ trợ firmware 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 24/12/2021: hỗ trợ firmware 4.24 + sửa trễ khởi động trên một ngày&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 2/12/2021, sửa mô tả dài trong PDF + sửa thống kê với một mẫu duy nhất&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 9/11/2021: tự động đăng xuất&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 18/10/2021: nút mẫu có hình ảnh + quản lý người dùng với nhật ký kiểm tra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 26/9/2021: hỗ trợ firmware 1.21 + mẫu cấu hình&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 3/9/2021: hồ sơ cấu hình + sửa phân trang bảng báo cáo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 12/8/2021, chọn thang đo PDF cho bộ ghi p1LcdRi + sửa thời lượng tối đa&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 21/7/2021: cài đặt menu LCD cho bộ ghi p1Lcd&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 29/6/2021, mô tả trên PDF + sửa giới hạn Fahrenheit + hỗ trợ firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6/6/2021, trễ nút khởi động trên LCD + hỗ trợ firmware 3.07 + sửa thống kê với một mẫu duy nhất&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 15/5/2021, sửa hiển thị trễ cảnh báo + mật khẩu bộ ghi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 23/4/2021: sửa hạn hiệu chuẩn + thời gian trong giới hạn&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 31/3/2021: sửa vị trí chú giải đồ thị + sửa hạn hiệu chuẩn&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 9/3/2021, thời lượng cảnh báo trong thống kê&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 15/2/2021: xuất TXT + báo cáo PDF kèm danh sách dữ liệu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 23/1/2021: sửa kiểm tra đồng hồ + hỗ trợ firmware 3.13 + hỗ trợ firmware 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1/1/2021: trang chủ + hỗ trợ firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 10/12/2020: hỗ trợ firmware 4.00 + sửa hộp nhập mật khẩu + sửa phân trang bảng báo cáo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 18/11/2020, hỗ trợ firmware 5.05 + hỗ trợ firmware 6.14 + kiểm tra cập nhật&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 26/10/2020: sửa mức pin với firmware cũ + chọn múi giờ + tự động lưu sau khi tải xuống&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 4/10/2020: bản dịch tiếng Hà Lan + bản dịch tiếng Bồ Đào Nha&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 12/9/2020: bản dịch tiếng Đan Mạch + sửa lỗi rút bộ ghi khi đang đọc&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 20/8/2020, nhãn PDF tiếng Trung và tiếng Nhật + bản dịch tiếng Ba Lan + hỗ trợ firmware 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 29/7/2020: bộ ghi Vintor + bộ ghi nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7/7/2020: hỗ trợ firmware 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 14/6/2020, sửa hộp nhập mật khẩu + dòng Wd1&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 23/5/2020: bộ ghi p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 1/5/2020, sửa mô tả dài trong PDF + sửa giờ mùa hè trong thời gian bắt đầu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 8/4/2020: bộ ghi Rilo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 17/3/2020: dải đo cực lạnh + bộ ghi hộp Tuvo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 24/2/2020: kênh ánh sáng + sửa hiển thị trễ cảnh báo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2/2/2020: sửa mức pin với firmware cũ + hỗ trợ firmware 1.21 + sửa dấu thập phân khi xuất&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 10/1/2020: sửa giới hạn Fahrenheit + bảng đầu dò RTD + hỗ trợ firmware 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 19/12/2019: các biến thể đầu dò ngoài + sửa dấu phân cách CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 27/11/2019, tùy chọn LCD luôn bật&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 4/11/2019: sửa phân trang bảng báo cáo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 13/10/2019: tùy chọn tiếng bíp cảnh báo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 21/9/2019: sửa phân trang bảng báo cáo + sửa kiểm tra đồng hồ + hỗ trợ firmware 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 29/8/2019: sửa mô tả dài trong PDF + tùy chọn khởi động lại thủ công + sửa phân trang bảng báo cáo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 7/8/2019: khởi động theo nhiệt độ + hỗ trợ firmware 4.12 + tùy chọn nút dừng&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 16/7/2019: sửa hộp nhập mật khẩu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 24/6/2019: ghi vòng&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 1/6/2019, chế độ chuyến + hỗ trợ firmware 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 10/5/2019: đánh giá lại trên khoảng thời gian đã chọn&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 18/4/2019: sửa kiểm tra đồng hồ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 26/3/2019: xuất đồ thị ra JPG + chủ đề màu đồ thị&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 4/3/2019: con trỏ dò và thu phóng trên đồ thị&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 10/2/2019, lịch sử firmware + chú thích trên đồ thị + điểm đánh dấu trên đồ thị&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 18/1/2019: nâng cấp firmware từ máy chủ + hỗ trợ firmware 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 27/12/2018: nhật ký sản xuất hằng năm&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 5/12/2018: sửa kiểm tra sau khi cấu hình&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 12/11/2018: ngày hiệu chuẩn từ máy chủ + hiệu chuẩn tối đa bảy điểm + hiệu chuẩn độ ẩm&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 21/10/2018: hợp nhất hiệu chuẩn + sửa mức pin với firmware cũ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 29/9/2018, báo cáo chất lượng + sửa dấu thập phân khi xuất + sửa thời lượng tối đa&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 7/9/2018: xác nhận độ chính xác cho một lô + hỗ trợ firmware 5.27 + quy trình xử lý nhiệt&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 15/8/2018: hỗ trợ firmware 2.04 + tệp CSV dữ liệu thô kèm báo cáo thẩm định&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 24/7/2018, sửa mô tả dài trong PDF + sửa thời lượng tối đa&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 2/7/2018: báo cáo thẩm định đa lựa chọn&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 9/6/2018: sửa hộp nhập mật khẩu + hỗ trợ firmware 3.07 + cài đặt năng lượng hoạt hóa MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 18/5/2018: sửa thông báo tệp đã lưu&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 26/4/2018: giá trị tiệt trùng F0 trong báo cáo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 3/4/2018, tự động đăng xuất + sao lưu và khôi phục dữ liệu người dùng&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 12/3/2018, quản lý người dùng với nhật ký kiểm tra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 18/2/2018: sửa lỗi rút bộ ghi khi đang đọc&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 27/1/2018: hỗ trợ firmware 5.13 + nút mẫu có hình ảnh + sửa lỗi rút bộ ghi khi đang đọc&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 4/1/2018: mẫu cấu hình + sửa lỗi rút bộ ghi khi đang đọc&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 13/12/2017, sửa hộp nhập mật khẩu + hồ sơ cấu hình&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 21/11/2017: sửa mức pin với firmware cũ + sửa hiển thị trễ cảnh báo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 29/10/2017: chọn thang đo PDF cho bộ ghi p1LcdRi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 7/10/2017: cài đặt menu LCD cho bộ ghi p1Lcd + hỗ trợ firmware 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Được viết và duy trì bởi nhóm phát triển PemtoManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Phiên bản:</translation>
    </message>
</context>
<context>
    <name>CAppConfig</name>
    <message>
        <source>The configuration file %1 is not used: %2 The server, the cipher key and the user administration key it sets are not known until it is put right.</source>
        <translation>Tệp cấu hình %1 không được sử dụng: %2 Máy chủ, khóa mã hóa và khóa quản lý người dùng mà tệp này đặt sẽ không được biết cho đến khi tệp được sửa.</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>Các bảng tra cứu buồng bị bỏ qua trong %1: %2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>Các bảng tra cứu buồng %1 bị từ chối: %2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Kiểm tra thất bại, bộ ghi: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Cấu hình thất bại, bộ ghi: </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>bộ ghi không trả lời lệnh đồng hồ kịp thời</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>bộ ghi trả về giờ không đọc được</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>đồng hồ bộ ghi nhanh %1 giây</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>đồng hồ bộ ghi chậm %1 giây</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>không thể đọc lại tệp dữ liệu</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>byte %1 của phần đầu khác với dữ liệu đã ghi</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>tệp PDF của bộ ghi khác với tệp đã ghi</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>không thể ghi lệnh đồng hồ</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>không thể ghi tệp PDF của bộ ghi</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>không thể ghi tệp dữ liệu</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Đang kiểm tra bộ ghi: </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>không thể ghi các lệnh khởi động cấu hình</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>không phải bộ ghi được đọc lại</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>không có ổ đĩa của bộ ghi (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>tệp dữ liệu không còn trên ổ đĩa: %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>tệp dữ liệu trên ổ đĩa không thuộc bộ ghi này: %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>Cấu hình chưa được kiểm tra, bộ ghi: </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>ổ đĩa &quot;%1&quot; (%2) của nó đã bị ngắt trong khi cấu hình</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>không thể đọc lại tệp PDF của bộ ghi</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 kết thúc trước byte %2 của dữ liệu đã ghi</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 chứa nhiều byte hơn dữ liệu đã ghi, từ byte %2 trở đi</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 đọc lại byte %2 là %3 trong khi đã ghi %4</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Máy chủ không phản hồi trong vòng %1 giây.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Máy chủ đã trả lời %1 %2.</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>Phản hồi lớn hơn %1 kB cho phép đối với loại phản hồi này.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>Máy chủ đã chuyển yêu cầu đến %1, không phải máy chủ đã cấu hình: không đi theo chuyển hướng này.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>không có địa chỉ</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>nó bị cắt ngắn</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>Máy chủ đã chuyển tiếp yêu cầu %1 lần mà không trả lời (lần cuối tới %2): một vòng lặp chuyển hướng, không theo tiếp nữa.</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>Máy chủ đã gửi phản hồi bằng một kiểu mã hóa không được yêu cầu (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>Không thể đọc phản hồi nén của máy chủ: %1.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>the shared settings folder %1 cannot be reached</source>
        <translation>không truy cập được thư mục cài đặt dùng chung %1</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>tệp bị từ chối (%1); cài đặt dùng chung chưa được lưu</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>Tệp cài đặt %1 không được đọc và đã được cất riêng thành %2: %3 Chương trình khởi động với cài đặt mặc định.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>Không thể đọc tệp cài đặt %1: %2 Cũng không thể cất riêng tệp; hãy chuyển tệp đi nơi khác rồi khởi động lại chương trình.</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>Không dùng tệp cài đặt dùng chung %1: %2 Dùng cài đặt riêng của máy tính này.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Chưa chọn tệp nào.</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>Tệp hiệu chuẩn %1 bị từ chối: %2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>Tệp không chứa thiết lập nào của chương trình này (không có &quot;appVersion&quot; trong [Settings]).</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Đây là thư mục, không phải tệp.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Đây là named pipe, không phải tệp.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Đây là thiết bị, không phải tệp.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Đây là socket, không phải tệp.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Đây không phải tệp thông thường.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>Đây là liên kết tượng trưng, không phải tệp.</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>Tệp lớn hơn %1 kB, vượt xa dung lượng của loại tệp này.</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>chỉ %1 trên %2 byte được ghi xuống đĩa</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>một thay đổi nằm ngoài tệp</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>không thể ghi đầy đủ tệp</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>giá trị của %1 sẽ không được đọc lại đúng như hiện tại</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loại bộ ghi:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Phiên bản firmware hiện tại:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Tệp firmware mới:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Phiên bản firmware mới:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Kiểm tra firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>Bộ ghi này không nhận tệp firmware.</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>Không thể dùng tệp firmware này cho bộ ghi này.</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>Dữ liệu của bộ ghi được lưu tại %1</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Chuẩn bị nâng cấp firmware</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Đã nâng cấp xong...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>Bộ ghi không phản hồi trong vòng %1 s.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Đang chờ bộ ghi khởi động lại...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>Một bộ ghi khác đã được kết nối thay thế: không ghi gì vào bộ ghi đó.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Đang tải firmware lên...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Đang cấu hình lại bộ ghi...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>Một bộ ghi khác đã được kết nối thay thế: không cấu hình gì.</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>Bộ ghi chưa được kết nối.</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>Tệp firmware không chứa thông tin phiên bản.</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>Không thể tạo tên tệp cho bản sao an toàn từ số sê-ri của bộ ghi.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>Không thể lưu dữ liệu của bộ ghi vào %1: chưa ghi gì vào bộ ghi.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Tải firmware lên</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Khởi động lại bộ ghi</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>Không thể ghi firmware vào bộ ghi.</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>Bộ ghi khởi động lại mà không có firmware mới: không cấu hình gì.</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>Không thể đọc bản sao an toàn: không cấu hình gì.</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>Bộ ghi không chứa cấu hình đã được ghi.</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>Không thể ghi cấu hình vào bộ ghi.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>Danh sách firmware của máy chủ không nêu tệp firmware nào.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>Tệp firmware %1 trên máy chủ không dành cho bộ ghi này.</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Nâng cấp firmware... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Tệp %1 không tồn tại.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>Không thể ghi yêu cầu nâng cấp vào bộ ghi</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>Không thể ghi lệnh đồng hồ vào bộ ghi</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>Không thể ghi firmware vào bộ ghi</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>thiếu dấu bắt đầu bản ghi &apos;:&apos;</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>không phải chữ số thập lục phân</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>bản ghi quá ngắn</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>độ dài bản ghi không khớp với số byte của nó</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>tổng kiểm tra của bản ghi bị sai</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>Tệp firmware, dòng %1: %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>có dữ liệu sau bản ghi kết thúc</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>bản ghi địa chỉ mở rộng không có đủ hai byte dữ liệu</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>Tệp firmware: thiếu bản ghi kết thúc</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Tệp firmware: dòng cuối không phải bản ghi kết thúc %1</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Không thể mở tệp firmware %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Không thể đọc tệp firmware %1: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>Tệp firmware %1 quá lớn</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Không thể ghi ảnh firmware %1: %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>Ảnh firmware có %1 byte; bộ ghi này cần %2</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>Ảnh firmware bị hỏng (từ kiểm tra tại %1 bị sai)</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>Mẫu bộ ghi này không nhận ảnh firmware</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>Tệp firmware %1 quá lớn đối với bộ ghi này</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 không phải tệp firmware (*.hex, *.pmf)</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>Firmware dành cho phiên bản phần cứng %1; bộ ghi này có phiên bản phần cứng %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>Tệp firmware %1 được đặt tên theo phiên bản %2 nhưng chứa phiên bản %3</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 không chỉ định ảnh firmware của kiểu và phiên bản bộ ghi nào</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>Tệp firmware %1 không dành cho bộ ghi này: tên tệp firmware %2 bắt đầu bằng &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 không phải tệp dữ liệu của bộ ghi này</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>Firmware cho phiên bản phần cứng %1 không phù hợp với bộ ghi này (phiên bản phần cứng %2)</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>Ảnh firmware dành cho phiên bản phần cứng %1, không phải %2</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>Không thể thông báo cho bộ ghi về việc tải firmware lên</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>Bộ ghi chưa nhận được lệnh áp dụng firmware mới</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>Ghi firmware vào bộ ghi thất bại</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>Tệp khóa %1 đang bị một chương trình khác giữ từ %2.</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>Tệp khóa %1 đang bị %2 trên máy tính %3 (tiến trình %4) giữ từ %5.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>Không thể ghi tệp khóa %1: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Không thể dùng tệp khóa %1: %2.</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>tệp không chứa khóa nào</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>PemtoManager đang chạy rồi.</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>Chương trình đó sẽ mở %1.</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>Không thể yêu cầu chương trình đó mở %1.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Hãy chắc chắn chọn đúng múi giờ địa phương.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Để thay đổi múi giờ, hãy vào &quot;Tùy chọn&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Giá trị hiện tại</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Bản ghi</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Ngày / Giờ</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Bắt đầu / Dừng</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Tùy chọn LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Hiện cảnh báo</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Luân phiên n.độ/đ.ẩm</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Đ.ẩm lớn / N.độ nhỏ</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Hiện n.độ/30s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Thang đo PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Toàn dải</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Đặt max / min</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>ổ đĩa (%1) của nó đã bị ngắt</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>ổ đĩa &quot;%1&quot; (%2) của nó đã bị ngắt</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Không thể đọc mẫu PDF của bộ ghi %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 không phải tệp PDF.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>Mẫu PDF của bộ ghi %1 quá lớn: bộ ghi không thể định địa chỉ tất cả các trường của nó.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>Mẫu PDF của bộ ghi %1 chứa ký tự chưa được thoát; không thể giữ nguyên kích thước.</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Không thể ghi mẫu PDF của bộ ghi %1: %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Không thể đọc: %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>Tệp quá lớn để là tệp dữ liệu của bộ ghi (hơn %1 MB).</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>Tệp ngắn hơn phần đầu của bộ ghi.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>Mẫu %1 được tạo cho bộ ghi &quot;%2&quot;; bộ ghi này là &quot;%3&quot;. Không có gì được tải.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>Mẫu %1 được tạo cho bộ ghi &quot;%2&quot; có cảm biến hoặc dung lượng bộ nhớ khác với bộ ghi này. Không có gì được tải.</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Không thể đọc mẫu: %1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Không thể tạo thư mục: %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>Không thể tạo tên tệp nào trong thư mục chính.</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Đã lưu tệp thành công:</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Tải lại bộ ghi: </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>Phần đầu tệp không giống tệp dữ liệu của bộ ghi này.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Nội dung bị hỏng hoặc không đầy đủ.</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>Không đọc tệp dữ liệu %1 của bộ ghi: %2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>Lưu tự động không thể ghi các tệp sau:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nhãn</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Không mật khẩu</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Đặt mật khẩu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nhập mật khẩu mới</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Nhập lại mật khẩu mới</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>Bộ ghi không thể lưu mật khẩu này: hãy dùng ký tự Latin-1 khác ÿ</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Độ dài mật khẩu tối đa: 16 ký tự</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Bộ ghi / tệp này được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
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
        <translation>CẢNH BÁO</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Giờ/Ngày (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Số đo</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: %1 &quot;%2&quot; chứa &quot;%3&quot;, bộ ghi sẽ hiểu nhầm đó là một trường của chính nó.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không thể thay thế %1.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không phải bộ ghi p1Lcd.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>N.độ trong, dùng một lần</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Phiên bản phần mềm:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>T.lượng chuyến c.hình:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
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
        <translation>Dải nhiệt độ:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Chu kỳ lấy mẫu:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Trễ khởi động:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Chưa đặt tham số</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Thời gian bắt đầu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Thời gian dừng:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Người cấu hình:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Ngày cấu hình:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / Thống kê</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: thư viện PDF không thể bắt đầu tài liệu.</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số kỹ thuật &amp; cấu hình</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (thời gian trên / dưới ngưỡng cảnh báo)</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>p1Lcd này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>p1Lcd này, với độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không thể lưu %1.</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>p1Ri này, với độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Pemto.</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>p1HT này có độ chính xác +/-0.2°C từ -40°C đến +125°C (-40°F đến +257°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>p1Ri này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>p1RiH này có độ chính xác độ ẩm tương đối điển hình 1.8 %RH từ 0 đến 100%RH, thời gian đáp ứng (T63%) 4s và độ phân giải 0.01 %RH.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không phải bộ ghi Tuvo.</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>p1Lcd này, với độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được thử nghiệm trong buồng môi trường của Pemto.</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Quy trình xử lý nhiệt bất hoạt virus Pemto    Tệp được tạo:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Báo cáo chất lượng                 Tệp được tạo lúc:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ cao nhất:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ thấp nhất:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời lượng chuyến:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Thời gian trong giới hạn:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ động học TB:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang hoạt động:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Thiết bị chuẩn được sử dụng có liên kết chuẩn tới National Institute of Standards and Technology. Thiết bị:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Xác nhận độ chính xác: </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Tóm tắt / Thống kê         Tệp được tạo lúc:</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>p1Lcd này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>N.độ/Đ.ẩm, dùng nhiều lần</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>N.độ ngoài, dùng nhiều lần</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>N.độ trong, dùng nhiều lần</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Độ ẩm %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Ánh sáng (Lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>p1Lcd này có độ chính xác ±2.0%RH từ 0%RH đến 90%RH.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>p1Lcd này có độ chính xác ±0.3°C từ -40°C đến +80°C.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: thư viện PDF không thể thêm trang.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không phải bộ ghi p1LcdRi.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>p1Lcd này có độ chính xác ±0.2°C từ -40°C đến +80°C và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>p1Lcd này có độ chính xác ±0.3°C từ -40°C đến +130°C.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Dải độ ẩm:</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>p1Lcd này, với độ chính xác +/-0.2°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không phải bộ ghi p1Ri.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>N.độ cao, dùng nhiều lần</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>N.độ/Đ.ẩm trong, dùng nhiều lần</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>p1Ri này có độ chính xác nhiệt độ điển hình +/-0.2°C từ -40°C đến +80°C (-40°F đến +176°F), thời gian đáp ứng (T63%) 2s và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>p1Ri này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>p1Lcd này có độ chính xác độ ẩm tương đối điển hình 1.8 %RH từ 0 đến 100%RH, thời gian đáp ứng (T63%) 4s và độ phân giải 0.01 %RH.</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Bộ ghi thông minh dùng nhiều lần</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Số sê-ri cảm biến:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Trạng thái cảnh báo/Thống kê</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Rilo này, với độ chính xác +/-0.5°C từ -40°C đến -10°C, +/-0.3°C từ -10°C đến 80°C (+/-0.9°F từ -40°F đến 14°F, +/-0.6°F từ 14°F đến 176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn nhiệt độ trong buồng hiệu chuẩn của Calvirex Recorders.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Độ ẩm cao nhất:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Độ ẩm thấp nhất:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Độ ẩm trung bình:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Nhiều lần</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Bộ nhớ đầy</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Đạt #bản ghi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Đ.ẩm</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>N.độ</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Liên tục</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Ngoài giới hạn</translation>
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
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Đã trôi qua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp được tạo lúc:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Tệp được tạo bởi:</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Không có bộ ghi nào được chọn là bộ ghi p1LcdRi có dữ liệu ghi.</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>Chu kỳ ghi của bộ ghi tham chiếu là 0 s, nên chu trình không có bước nào.</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Với chu kỳ ghi của bộ ghi tham chiếu, chu trình có hơn %1 bước: các bản ghi cách nhau quá xa.</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>Thư viện PDF không thể bắt đầu báo cáo.</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Báo cáo này được tạo từ bộ dữ liệu thô sau:</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Bắt đầu chu trình:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Kết thúc chu trình:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Thời lượng chu trình:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Bộ ghi:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Cao nhất:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Thấp nhất:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Thiết bị chuẩn được sử dụng có liên kết chuẩn tới National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Điểm nóng &amp; điểm lạnh</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Điểm cao &amp; điểm thấp</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Đã hủy: không ghi báo cáo nào, các tệp có sẵn được giữ nguyên.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Không thể lưu báo cáo thành %1.</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Không thể ghi tệp dữ liệu thô %1: %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>Tệp dữ liệu thô đã bị hủy; %1 được giữ nguyên.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Bên trong:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Bên ngoài:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Ngày giờ</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>ĐA%</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Số sê-ri</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Độ ẩm trong (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Ánh sáng trong (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Ngày &amp; giờ</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Nhiệt độ ngoài (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Nhiệt độ (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Độ ẩm (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Ánh sáng (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Nhiệt độ môi trường (°C)</translation>
    </message>
</context>
<context>
    <name>CSecretStore</name>
    <message>
        <source>The protected store %1 is not used: %2 The credentials and keys kept there are not known, and none can be kept until it is put right.</source>
        <translation>Kho được bảo vệ %1 không được sử dụng: %2 Thông tin đăng nhập và khóa lưu ở đó không được biết, và không thể lưu gì cho đến khi kho được sửa.</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>Chưa cấu hình máy chủ nào.</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>Địa chỉ này không có trên máy chủ.</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>Không thể mã hóa truy vấn.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Không tìm thấy thông tin nâng cấp trên máy chủ:</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>Yêu cầu tới máy chủ thất bại: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>Đã tải xuống hệ số hiệu chuẩn mới, các hệ số này sẽ được chuyển vào Rilo trong lần cấu hình tiếp theo.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Ngày hiệu chuẩn mới là: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Hạn hiệu chuẩn là: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Không tìm thấy tệp hiệu chuẩn trên máy chủ.</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>Tệp từ máy chủ quá lớn: chưa lưu.</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Đã có phiên bản mới: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Bạn có muốn nâng cấp không?</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Không thể mở trang tải xuống.</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Ứng dụng này đã là bản mới nhất: </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>Không thể lưu tệp từ máy chủ: %1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>chưa chọn bộ ghi nào</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>tệp quá lớn</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>Tệp hiệu chuẩn từ máy chủ cho %1 bị từ chối: %2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>Tệp từ máy chủ không phải là ảnh firmware: không được lưu (%1).</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>ngày hiệu chuẩn của %1</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>gửi ngày hiệu chuẩn của %1</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>gửi mô tả của %1</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>danh sách firmware</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>tệp firmware %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>hệ số hiệu chuẩn của %1</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>tệp hiệu chuẩn của %1</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>chương trình nâng cấp</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>thông tin nâng cấp</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>yêu cầu loại %1</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>hơn %1 yêu cầu về bộ ghi này trong một phút; yêu cầu này không được gửi.</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>Yêu cầu máy chủ thất bại: %1 (%2)</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>Máy chủ không nhận nội dung đã gửi cho %1: nó trả lời &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>phản hồi của máy chủ trống.</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>Ngày hiệu chuẩn từ máy chủ cho %1 bị từ chối: %2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>phản hồi trống.</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>phản hồi không phải thông tin hiệu chuẩn.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Cài đặt mặc định</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Thư mục chính</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Tạo thư mục con theo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Ngày (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Đặt tên tệp sau dấu phân cách &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Ngôn ngữ:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Giờ miền Đông - Ontario &amp;amp; Quebec - hầu hết các địa điểm&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Giờ hiện tại tại địa điểm đã chọn:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Dấu phân cách CSV Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Dấu thập phân Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Năng lượng hoạt hóa MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Trễ nút khởi động (giây)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Bật âm thanh</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Tắt tự động nâng cấp</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Mô-đun nút mẫu</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Mô-đun cập nhật hiệu chuẩn</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Mô-đun cập nhật ngày h.chuẩn</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>Mô-đun bù người dùng</translation>
    </message>
    <message>
        <source>WYN mode</source>
        <translation>Chế độ WYN</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR phần 11</translation>
    </message>
    <message>
        <source>User Maintenance Mode</source>
        <translation>Chế độ bảo trì người dùng</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Khi phát hiện bộ ghi</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Chọn thẻ</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Thêm ngày và giờ vào tên tệp.</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Lưu PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Mở PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Bộ ghi</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Tự động tải lại</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bíp khi bấm nút</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bíp khi cảnh báo</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Kiểm tra kép</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Màu / Độ dày / Chủ đề</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Đường cong</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Đường cong #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Cảnh báo rất cao</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Cảnh báo cao</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Cảnh báo thấp</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Cảnh báo rất thấp</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Chữ</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Hiện tiêu đề</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Hiện thống kê</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Hiện bảng thống kê</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Hiện chú giải</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Số sê-ri (đa liên kết)</translation>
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
        <translation>Kiểu đường</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Kiểu tô màu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Tùy chọn dữ liệu:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Thêm thông số kỹ thuật</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Thêm cảnh báo</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Thêm thống kê</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Thêm dữ liệu</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Không màu</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Chữ có màu</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Nền có màu</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Đồng bộ đa liên kết theo ngày giờ</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Đồng bộ đa liên kết từ bản ghi đầu</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Màu / Độ dày PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Thang đo X &amp;&amp; Y của PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Thang đo thủ công</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Lấy thang đo từ đồ thị</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X bắt đầu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X kết thúc</translation>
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
        <translation>Độ ẩm</translation>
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
        <translation>Tùy chọn PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Thêm dữ liệu vào PDF do ứng dụng này tạo</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Thêm MKT vào báo cáo đa lựa chọn</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Mở PDF sau khi tạo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Chế độ dữ liệu thô</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T trong=đã hiệu chỉnh / T ngoài=thô</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Buộc bật LCD</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Hiệu chuẩn trước hiệu chỉnh (lưu tệp hiệu chuẩn vào đường dẫn vMD)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Đường dẫn cài đặt Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Máy cục bộ</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Đường dẫn từ xa</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Đường dẫn:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Địa chỉ máy chủ CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Tên người dùng FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Mật khẩu FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Sửa hồ sơ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Tệp mẫu:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Xuất tất cả</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Nhập tất cả</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>Tệp lớn hơn 1 MiB.</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>Tệp không chứa JSON hợp lệ: %1.</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>Tệp không chứa danh sách hồ sơ.</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>Tệp chứa hơn %1 hồ sơ.</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Hồ sơ %1: &quot;%2&quot; không phải là văn bản.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Không thể đọc tệp: %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Không thể ghi tệp: %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Địa điểm:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Giờ hiện tại tại địa điểm đã chọn: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Trắng</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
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
        <translation>Dấu cách</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Thư mục chính</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Vui lòng khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Đường dẫn hiệu chuẩn</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Đường dẫn Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Thư mục này không thể chứa dữ liệu quản lý người dùng: %1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Lưu hồ sơ</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Tệp JSON (*.json);;Tất cả các tệp (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>Chưa xuất được hồ sơ sang %1.
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Mở hồ sơ</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>Chưa nhập được hồ sơ từ %1; danh sách không thay đổi.
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>Hồ sơ %1: ID phải in được và dài tối đa %2 byte (một chữ như &quot;ü&quot; chiếm hai byte).</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>Hồ sơ %1 và %2 có cùng ID &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>Hồ sơ &quot;%1&quot; đã có ID &quot;%2&quot;: bộ ghi không thể phân biệt hai hồ sơ. ID được giữ nguyên.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>N.độ trong °C</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>N.độ ngoài °C</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Đ.ẩm tương đối trong %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux trong</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>N.độ môi trường °C</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Đã trôi qua</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Ngoài giới hạn rất cao:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Cảnh báo cao:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo cao:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo cao:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Ngoài giới hạn cao:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Ngoài giới hạn thấp:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Ngoài giới hạn rất thấp:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (thời gian trên / dưới ngưỡng cảnh báo)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Chưa đặt tham số</translation>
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
        <translation>Đơn vị độ ẩm:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Dải độ ẩm:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Đơn vị lux:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Dải ánh sáng:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Dải nhiệt độ:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Chu kỳ lấy mẫu:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Trễ khởi động:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Thời gian bắt đầu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Thời gian dừng:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Thời lượng ghi:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số kỹ thuật &amp; cấu hình</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ cao nhất:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ thấp nhất:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Nhiệt độ động học trung bình:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang hoạt động:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời lượng chuyến:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Thời gian trong giới hạn:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Tải xuống lúc:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Số sê-ri cảm biến:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Bộ đếm sử dụng:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Bộ nhớ đầy</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Đạt #bản ghi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / Thống kê</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Nhiều lần</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>T.cao</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>T.thấp</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>T.TB</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>ĐA.cao</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>ĐA.thấp</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>ĐA.TB</translation>
    </message>
    <message>
        <source>%1 (logger&apos;s setting)</source>
        <translation>%1 (cài đặt của bộ ghi)</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nhãn</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Chữ:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Hình ảnh:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Mẫu:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Mẫu #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Mật khẩu mới cho quản lý người dùng.
Nhập mật khẩu cũ và nhập mật khẩu mới hai lần.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Mật khẩu cũ:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Mật khẩu mới:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Đăng nhập quản lý người dùng</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>Khôi phục từ bản sao lưu...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>Tệp người dùng %1 đã bị thay đổi bên ngoài chương trình: mã xác thực không khớp. Mọi đăng nhập bị từ chối.</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>Máy tính có khóa quản lý người dùng (&quot;[UserAdmin] key&quot; trong %1) khác với khóa đã ghi tệp cũng thấy kết quả như vậy.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>Tệp người dùng %1 bị hỏng. Mọi đăng nhập sẽ bị từ chối cho đến khi tệp được khôi phục từ bản sao lưu.</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>Không thể xác minh nhật ký kiểm tra ngày %1 trong bản sao lưu. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>Bản sao lưu không vượt qua kiểm tra toàn vẹn. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>Không thể xác minh tệp người dùng trong bản sao lưu. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>Chưa chọn thư mục.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Không tìm thấy thư mục %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Không thể ghi vào thư mục %1.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>Không thể dùng thư mục quản lý người dùng: %1 Mọi đăng nhập sẽ bị từ chối cho đến khi dùng được.</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>Để dùng thư mục khác, hãy đổi &quot;filePathUA&quot; trong nhóm [Settings] của %1, hoặc đặt &quot;modeRemoteFilePathUA&quot; ở đó thành 0 để dùng thư mục riêng của máy tính này.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Không thể tạo thư mục %1.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>Không thể lưu khóa quản lý người dùng trong %1. Mọi đăng nhập sẽ bị từ chối cho đến khi lưu được.</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>Thiếu tệp người dùng %1. Mọi đăng nhập bị từ chối.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>Không thể khôi phục bản sao lưu: %1. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>Tệp người dùng %1 không có mã xác thực, dù thư mục của tệp đã được niêm phong: tệp đã bị thay thế bên ngoài chương trình. Mọi đăng nhập bị từ chối.</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>Tệp người dùng %1 là một bản cũ hơn (thế hệ %2) so với bản mới nhất đã biết (thế hệ %3): tệp đã bị đặt lại bên ngoài chương trình. Mọi đăng nhập bị từ chối.</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>Tệp người dùng %1 không phải là tệp mà nhật ký kiểm tra đã ghi cho thế hệ %2 của nó. Mọi đăng nhập bị từ chối.</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>Quản trị viên có thể khôi phục quản lý người dùng từ bản sao lưu: nhấn &quot;Khôi phục từ bản sao lưu...&quot; và đăng nhập bằng tên và mật khẩu của một quản trị viên trong bản sao lưu đó.</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>Tệp người dùng %1 được ghi bởi một phiên bản cũ hơn và không có mã xác thực. Chỉ quản trị viên mới có thể đăng nhập; khi đó tệp sẽ được niêm phong, và từ đó mọi máy tính sẽ từ chối tệp người dùng của thư mục này nếu không có mã.</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>Khóa quản lý người dùng (&quot;[UserAdmin] key&quot; trong %1) phải là một số thập lục phân có ít nhất 32 chữ số (128 bit). Mọi đăng nhập bị từ chối cho đến khi mọi máy tính dùng chung thư mục đều có một khóa như vậy.</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>Tên và mật khẩu không phải của một quản trị viên trong bản sao lưu. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>Không thể khóa thư mục %1.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>Không thể lưu khóa quản lý người dùng trong %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Không thể ghi tệp %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>Không thể đổi tên %1 thành %2: %3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>Tệp người dùng %1 thuộc về một thư mục quản lý người dùng khác. Mọi đăng nhập bị từ chối.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>Tệp người dùng %1 (thế hệ %2) không nối tiếp từ tệp mới nhất mà máy tính này đã thấy (thế hệ %3): nhật ký kiểm tra không ghi lại từng thế hệ ở giữa. Mọi đăng nhập bị từ chối.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>Tệp người dùng %1 (thế hệ %2) không được ghi trong nhật ký kiểm tra. Mọi đăng nhập bị từ chối.</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>Không thể giữ bản sao của tệp người dùng bị thay thế dưới tên %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Không thể đọc %1: %2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>tệp người dùng của nó thuộc về một thư mục quản lý người dùng khác</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>tệp người dùng của nó (thế hệ %1) không phải là tệp mới nhất đã ghi (thế hệ %2) hay mới hơn, và việc khôi phục không thể quay lại trước tệp đó</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Không thể đọc tệp người dùng %1: %2. Mọi đăng nhập sẽ bị từ chối cho đến khi đọc được tệp hoặc tệp được khôi phục từ bản sao lưu.</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>tệp người dùng của nó (thế hệ %1) cũ hơn tệp mới nhất đã ghi (thế hệ %2)</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>và thư mục vẫn còn một tệp mới hơn</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>và %1 không phải là quản trị viên đang hoạt động trong đó</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>và nhật ký kiểm tra ghi rằng %1 đã bị xóa hoặc mất quyền quản trị sau đó</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>Khóa quản lý người dùng của máy tính này không phải là khóa của thư mục %1: nó không xác minh được tệp niêm phong nào của thư mục.</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>Máy tính này không được cấu hình khóa quản lý người dùng, và thư mục %1 được niêm phong bằng một khóa.</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>Thư mục được mở ở chế độ chỉ đọc: không có gì được ghi vào đó và mọi đăng nhập bị từ chối. Khóa được đặt là &quot;[UserAdmin] key&quot; trong %1; mọi máy tính dùng chung thư mục đều cần khóa của thư mục ở đó.</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>Cho đến lúc đó, mọi đăng nhập đều bị từ chối.</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>Thư mục %1 được niêm phong bằng một khóa.</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>Đang kiểm tra nhật ký kiểm tra...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>Điểm %1 của bảng RTD nằm ngoài phạm vi (chuẩn 0 đến 655.35, giá trị bộ ghi 0 đến 65535).</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>Ngày hiệu chuẩn phải nằm trong khoảng 2000 đến 2255.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; nằm ngoài các năm mà bộ ghi có thể lưu (2000 đến 2255)</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; không phải là ngày (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; không phải là số</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; không phải là số nguyên</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; không phải là ngày (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>thiếu %1</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>tệp không chứa dữ liệu hiệu chuẩn</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>tệp kết thúc giữa một dòng</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>đây là hiệu chuẩn của &quot;%1&quot;, không phải của %2</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; quá lớn đối với bộ ghi</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; quá nhỏ đối với bộ ghi: sẽ được lưu thành 0</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 nằm ngoài khoảng %3 đến %4</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Tệp được tạo lúc:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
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
        <translation>Nhiệt độ cao nhất:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ thấp nhất:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời lượng chuyến:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Thời gian trong giới hạn:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ động học TB:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang hoạt động:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Xác nhận độ chính xác</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
</context>
<context>
    <name>GraphScaling</name>
    <message>
        <source>Max. #%1</source>
        <comment>the fullest histogram bar</comment>
        <translation>Tối đa #%1</translation>
    </message>
</context>
<context>
    <name>LoggerState</name>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Đã dừng, sẵn sàng khởi động lại</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>đang trễ khởi động</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (tệp)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Cửa sổ chính</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Giấy chứng nhận hiệu chuẩn</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Cập nhật ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Chuyến hiện tại</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Chuyến tối đa (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Bù n.độ</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Bù đ.ẩm</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Đặt lại</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Cấu hình / Cảnh báo</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>N.độ trong</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Liên tục</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Rất cao</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Rất thấp</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Đ.ẩm trong</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>N.độ ngoài</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Chu kỳ lấy mẫu</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Tự bắt đầu lúc</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Tự dừng lúc</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Bắt đầu thủ công có trễ</translation>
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
        <translation>Thời lượng ghi</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Tự bắt đầu theo n.độ</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ghi vòng</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>có trễ</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Bật nút dừng</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Bật khởi động lại thủ công</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED khi cần</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD luôn bật</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Xác nhận độ chính xác</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>Bật WYN</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Đặt lại cảnh báo thủ công</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Thêm / Sửa chữ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Áp dụng cho tất cả</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Lưu và cập nhật dữ liệu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mẫu</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Vào</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Không hỏi</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Họ:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Mật khẩu phải có ít nhất 6 ký tự, trong đó có tối thiểu 1 chữ số và 1 chữ in hoa.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Nhập lại mật khẩu:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Mã nhân viên:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Tài khoản hết hạn:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Cấp truy cập:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Hoạt động?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Mật khẩu hết hạn (ngày):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Sau khi mật khẩu hết hạn, tài khoản có thể được mở khóa bởi:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Thêm thông điệp vào nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Thời gian chờ trước khi đăng xuất (phút)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Sản xuất</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Sản xuất theo lô</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Đường dẫn sản xuất</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Bật đầu đọc mã vạch</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Dừng bộ ghi</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Lưu PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Lưu PDF của bộ ghi</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Kiểm tra phiên bản firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Đọc</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Số bản ghi tối thiểu</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Kiểm tra # đặt lại</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Đọc cảm biến (min/max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kiểm tra ngày giờ &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Tắt bộ ghi</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Xóa hiệu chuẩn</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Lấy hiệu chuẩn từ máy chủ</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Tăng số mô tả #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Vị trí h.chuẩn</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Cột:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Hàng:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Tầng:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Kiểm tra kép</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kiểm tra lịch sử</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Cấu hình bộ ghi</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Hiệu chỉnh hoạt động</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Điểm hiệu chuẩn (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Đặt</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Đọc, đặt &amp; cấu hình</translation>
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
        <translation># Điểm:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Thông tin hiệu chuẩn</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Báo cáo PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Bắt đầu quá trình hiệu chuẩn</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Đồng bộ đường cong chuẩn và bộ ghi</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Hiệu chuẩn lần đầu</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Lần 1</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Trước hiệu chỉnh</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Sau hiệu chỉnh</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>Đường dẫn vMD:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Tệp chuẩn T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Tệp chuẩn H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Đường dẫn PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Độ ổn định +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Điểm:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Độ chính xác +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Đ.ẩm Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>M.định</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>H.chỉnh</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Buồng</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Bảng tra buồng</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Vị trí chuẩn</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Bù</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Chuẩn</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Chuyển bộ ghi sang chế độ Quản trị.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Chuyển bộ ghi sang chế độ Người dùng.</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Kết nối lại bộ ghi để làm mới dữ liệu.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Hợp nhất</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Đường dẫn đ.ẩm:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Đường dẫn n.độ:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Đường dẫn cuối:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>Xác nhận từ PMD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Xác nhận cho lô</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Xác nhận theo lô</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Tạo PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Đọc CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Đồng bộ giờ</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Lấy từ cấu hình</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Kiểm tra CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Tạo bản xác nhận</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Báo cáo nhiệt</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Lưu tất cả tệp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>Làm mới PMD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Kiểm tra nâng cấp</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Đồng bộ RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Bộ ghi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Bộ ghi dữ liệu / Tệp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Chế độ khôi phục</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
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
        <translation>CẢNH BÁO</translation>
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
        <translation>Lưu thành...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Danh sách thiết bị</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>gỡ lỗi</translation>
    </message>
    <message>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <source>Create new p1Lcd file</source>
        <translation>Tạo tệp p1Lcd mới</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>Tạo tệp p2 mới</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Nạp mẫu</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tùy chọn...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Lưu văn bản</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Lưu tệp văn bản</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Lưu Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Lưu tệp Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Lưu tệp PDF</translation>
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
        <translation>Đóng tệp này</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Đóng tất cả tệp</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Lập trình bộ ghi</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Lấy ngày hiệu chuẩn</translation>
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
        <translation>Tạo tệp p1 mới</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Bật hiệu chỉnh hiệu chuẩn cho tất cả</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Tắt hiệu chỉnh hiệu chuẩn cho tất cả</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Đặt &quot;Hiệu chuẩn lần đầu&quot; cho tất cả</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Bỏ &quot;Hiệu chuẩn lần đầu&quot; cho tất cả</translation>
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
        <translation>Lấy hiệu chuẩn từ đám mây</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Thẻ Sản xuất</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Xuất lô ra Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Xuất lô ra văn bản</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Xuất lô ra PDF</translation>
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
        <translation>Sao lưu Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Khôi phục Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Đặt &quot;Trước hiệu chỉnh&quot; cho tất cả</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Bỏ &quot;Trước hiệu chỉnh&quot; cho tất cả</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Đặt &quot;Sau hiệu chỉnh&quot; cho tất cả</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Bỏ &quot;Sau hiệu chỉnh&quot; cho tất cả</translation>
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
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>Mật khẩu mới phải khác các mật khẩu trước đó.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Đã đổi thời gian chờ: %1 phút</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>tối đa</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>N.độ m.trường</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Xóa hiệu chuẩn khỏi bộ ghi: </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Bộ ghi dữ liệu</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Lấy tệp hiệu chuẩn từ máy chủ: </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>Chưa áp dụng hiệu chuẩn: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Áp dụng hiệu chuẩn cho bộ ghi: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Lấy ngày hiệu chuẩn: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Hệ số hiệu chuẩn mới sẽ được chuyển vào bộ ghi trong lần cấu hình tiếp theo.</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>Đã lưu hiệu chuẩn: </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Không thể ghi tệp hiệu chuẩn vào &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Đường dẫn hiệu chuẩn bộ ghi</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Đường dẫn PDF báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Mở tệp hiệu chuẩn chuẩn</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>CalReport tự động: đã dừng!</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Bạn không có quyền cấu hình bộ ghi.</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>Bạn không có quyền mở hoặc đóng tệp dữ liệu.</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>Bạn không có quyền thay đổi tùy chọn.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Chỉ quản trị viên mới được làm việc này.</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Hãy nhập mật khẩu của bộ ghi trước.</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Không ghi gì vào bộ ghi %1: %2.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Cấu hình thất bại, bộ ghi: </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>Thẻ cấu hình đang hiển thị một bộ ghi khác: chưa ghi gì.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Không thể tạo mẫu PDF của bộ ghi: chưa ghi gì vào bộ ghi.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Không thể chuẩn bị mẫu PDF của bộ ghi: chưa ghi gì vào bộ ghi.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Thời điểm tự bắt đầu đã qua.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Thời điểm tự dừng đã qua.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Cấu hình bộ ghi: </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Đã lưu cấu hình, chưa ghi gì vào bộ ghi nào: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Sẵn sàng, vui lòng ngắt kết nối bộ ghi: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Lưu ý: bạn đã chọn tùy chọn bắt đầu có thể xảy ra sau thời điểm tự dừng, là lúc việc ghi kết thúc.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Mẫu đã chọn không phù hợp với thiết bị hiện tại: </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>Không thể đọc mẫu: </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Thư mục chính này không tồn tại: </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>Chỉ có thể nâng cấp firmware trên bộ ghi đang kết nối.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Đặt lại thu phóng</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Hiện tiêu đề</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Hiện thống kê</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Hiện chú giải</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Hiện bảng thống kê</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Chụp đồ thị</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Đặt phạm vi đồ thị theo PDF nhiệt độ</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Đặt phạm vi đồ thị theo PDF độ ẩm</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Đặt điểm bắt đầu báo cáo</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Đặt điểm kết thúc báo cáo</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Sao chép đồ thị vào bộ nhớ tạm.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Chưa lưu: </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Chưa sao chép gì: %1 chưa được tạo (Tạo PDF).</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>Chưa sao chép gì: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>Bạn không có quyền mở tệp dữ liệu.</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>Không thể mở tệp này:</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>Không thể mở các tệp này:</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>Đây không phải tệp dữ liệu: tên không kết thúc bằng .pmd.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Không thể đọc: %1.</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>Đây không phải tệp dữ liệu của loại bộ ghi mà chương trình này đọc được.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Nội dung bị hỏng hoặc không đầy đủ.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>Bạn không có quyền thay đổi cài đặt sản xuất.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Thư mục chính</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>Bạn không có quyền lưu hoặc xuất tệp dữ liệu.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Đã lưu:</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Lưu tệp thành...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tệp văn bản (*.txt);;Tệp Excel (*.csv);;Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>Bản ghi đã bị đóng trong lúc đó; chưa ghi gì.</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Chưa ghi gì: tên tệp phải kết thúc bằng .pmd, .txt, .csv hoặc .pdf.</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>Thư mục không tồn tại: %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>Tệp chỉ đọc: %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>Không thể ghi vào thư mục: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>Không thể ghi tệp PDF: %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>Bản ghi không còn mở.</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Không có báo cáo PDF cho loại bộ ghi này.</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>Bản ghi không có dữ liệu để lập báo cáo.</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>Không thể tạo tên tệp nào trong thư mục.</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Các bộ ghi đã chọn thuộc model khác, không có trong báo cáo: %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1: không có tệp dữ liệu để ghi kèm</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Đã hủy sau %1 trên %2 báo cáo; các báo cáo còn lại không được ghi.</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>Không thể ghi các tệp sau:</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>Đăng nhập thất bại quá nhiều lần. Vui lòng chờ %1 s trước khi thử lại.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Người dùng: %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Không thể ghi tệp người dùng %1. Mật khẩu mới chỉ có hiệu lực cho đến khi chương trình đóng.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Cảnh báo!

Mật khẩu không đúng, vui lòng thử lại...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>Không thể ghi tệp người dùng %1.</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Nhật ký kiểm tra ngày %1: nguyên vẹn, số mục: %2.</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Nhật ký kiểm tra ngày %1: BỊ HỎNG từ mục %2. Nhật ký đã bị thay đổi bên ngoài chương trình; hãy khôi phục từ bản sao lưu.</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Nhật ký kiểm tra ngày %1: tệp cũ không có bảo vệ chống giả mạo.</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>Nhật ký kiểm tra ngày %1: không có mục nào.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Tên người dùng này đã được dùng: </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>Mã nhân viên này đã được dùng: %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Đường dẫn khôi phục</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Đường dẫn lưu bản sao lưu</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Đã sao lưu xong.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Thành công</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sao lưu thất bại.
Lỗi</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Khôi phục thất bại.
Lỗi</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Đã khôi phục xong.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Thành công
Hãy khởi động lại ứng dụng...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Đánh giá lại: %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Bộ ghi, tệp dữ liệu, đồ thị, báo cáo và cấu hình đều hoạt động không cần máy chủ. Trang của nhà sản xuất, kiểm tra cập nhật, trao đổi hiệu chuẩn và tải firmware cần địa chỉ của máy chủ.</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>Địa chỉ được đặt trong tệp này, mục [Server]; chương trình đọc khi khởi động:</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>Pin của bộ ghi quá yếu để cấu hình.</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>Bộ ghi không còn chuyến nào để ghi.</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Trước hết hãy chọn cách bộ ghi khởi động: &quot;%1&quot;, &quot;%2&quot; hoặc &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>Trước hết hãy nhấn một nút mẫu.</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>Nút mẫu này đã được bật.</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>Nút mẫu này đã bị tắt.</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Hãy chọn một bản ghi: khoảng đánh giá lại của nó sẽ được áp dụng cho mọi bản ghi đang mở.</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>Trước hết hãy nhập mã hiệu chuẩn.</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Trước hết hãy chọn một thư mục có sẵn cho các báo cáo PDF.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>Báo cáo vẫn đang được ghi: hãy đợi hoặc hủy nó.</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>Bản ghi này là tệp dữ liệu, không phải bộ ghi: chỉ có thể cấu hình bộ ghi đang kết nối.</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>Bản ghi mới này không phải bộ ghi: chỉ có thể cấu hình bộ ghi đang kết nối.</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>Thao tác này sẽ cấu hình bộ ghi.
Toàn bộ dữ liệu trong bộ nhớ của bộ ghi sẽ bị xóa. Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>Bản ghi có số sê-ri %1 không phải bộ ghi đang kết nối: không ghi gì cả.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>Không thể lưu tùy chọn vào %1:
%2
Các thay đổi thực hiện bây giờ sẽ bị mất khi chương trình được khởi động lại.</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>Các tệp hiệu chuẩn đã ghép không được ghi:</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>Niêm phong tệp người dùng ngay bây giờ?</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>Không thể niêm phong tệp người dùng %1.</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>Các ngày bị hỏng của nhật ký kiểm tra đã được thay thế; mỗi ngày được giữ bên cạnh dưới tên kết thúc bằng &quot;.broken-&quot; và thời điểm khôi phục: %1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>Các ngày sau của nhật ký kiểm tra vẫn bị hỏng hoặc bị thiếu: %1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Hãy khởi động lại ứng dụng...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>Nhật ký kiểm tra của mọi ngày (%1): nguyên vẹn.</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>Nhật ký kiểm tra của mọi ngày (%1): ngày bị hỏng: %2; ngày bị thiếu: %3. Hãy khôi phục từ bản sao lưu (Khôi phục Người dùng / Quản trị).</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>Không thể ghi nhật ký kiểm tra, nên nội dung sau không được ghi lại:</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>Không thể ghi nhật ký kiểm tra, nên thao tác sau không được thực hiện:</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>Phần đầu của tệp ghi tên bộ ghi của một mẫu khác với byte mẫu của nó: tệp không được đọc theo mẫu nào.</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>Phần đầu của tệp không cho các giá trị đo thời gian hợp lệ: thời điểm bắt đầu không phải ngày, hoặc chu kỳ là 0.</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>Tệp ngắn hơn một cấu hình p2 (%1 byte).</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>Thư mục này giữ một bản sao tệp người dùng mới nhất của nó (thế hệ %1). Khôi phục bản sao đó bằng tên và mật khẩu vừa nhập? Chọn Không để khôi phục từ một thư mục sao lưu.</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>Dấu nhận dạng của tệp thuộc một dòng bộ ghi khác với byte mẫu của nó: tệp không được đọc theo dòng nào.</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>Chưa chọn bản ghi nào: báo cáo sẽ không hiển thị gì.</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>Chưa mở gì: không có bản ghi nào để lưu hoặc xuất.</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>Cấu hình p2 không chứa số đo: không được lưu hoặc xuất thành tệp dữ liệu.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>Không thể ghi lệnh vào bộ ghi %1</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>Việc đăng xuất của %1 đã đóng những gì còn mở: %2. Những gì chưa được lưu ở đó đã bị bỏ.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>Mật khẩu bộ ghi</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>Nút mẫu</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>Tệp người dùng của bản sao lưu cũ hơn tệp mới nhất của thư mục, tệp này đã được giữ lại; các ngày của nhật ký kiểm tra được lấy từ bản sao lưu.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>Ngày %1, %2 đã khôi phục quản lý người dùng từ một bản sao lưu (tệp người dùng thế hệ %3).</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>Đã hủy sau %1 trên %2 tệp; các tệp còn lại không được ghi.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>Báo cáo PDF riêng của bộ ghi không thể hiển thị các chữ cái này và in &quot;?&quot; vào vị trí của chúng:

%1

Các văn bản được giữ nguyên như đã nhập, và các báo cáo của chương trình này hiển thị chúng đầy đủ. Vẫn cấu hình bộ ghi với các văn bản này?</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>Chưa có quản trị viên nào trong %1. Hãy đăng nhập với tên &quot;admin&quot; và mật khẩu trống, rồi chọn mật khẩu của quản trị viên.</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>Thư mục %1 đang được sử dụng: hãy đăng nhập với tư cách một trong các quản trị viên của nó để bật quản lý người dùng.</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>Máy tính này mở thư mục quản lý người dùng %1 lần đầu tiên: hãy đăng nhập bằng tên và mật khẩu của một trong các người dùng của nó.</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>Đóng hộp thoại này sẽ để quản lý người dùng ở trạng thái tắt trên máy tính này.</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>Lần đăng nhập này bị từ chối: chưa có tệp người dùng nào trong %1, nên người dùng duy nhất là &quot;admin&quot;, chưa có mật khẩu. Hãy đăng nhập với tên &quot;admin&quot; và mật khẩu trống, rồi chọn mật khẩu cho nó.</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>Chỉ quản trị viên mới có thể bật quản lý người dùng.</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>Quản lý người dùng vẫn tắt: việc đăng nhập đã bị đóng trước khi có ai đăng nhập. Không có gì bị từ chối và không có gì được ghi vào thư mục của nó. Hãy đánh dấu &quot;21CFR phần 11&quot; trong tùy chọn để khởi động lại.</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>Quản lý người dùng không được bật trong lần chạy chương trình này: không ai đăng nhập, nên không ai bị đăng xuất.</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>thế hệ %1 của tệp người dùng đã bị hoàn tác, cùng với những gì nó đã thay đổi về người dùng.</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>các thế hệ %1 đến %2 của tệp người dùng đã bị hoàn tác, cùng với những gì chúng đã thay đổi về người dùng.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>Ngày %1, %2 đã khôi phục quản lý người dùng từ một bản sao lưu có tệp người dùng (thế hệ %3) cũ hơn tệp mới nhất đã biết (thế hệ %4): %5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Đang mở tệp...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>Tệp lớn hơn %1 kB, vượt xa dung lượng của một tệp cài đặt.</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>Một giá trị tuần tự hóa trong tệp khai báo nhiều hơn những gì nó chứa.</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>Tệp chứa một giá trị tuần tự hóa thuộc loại mà không tệp cài đặt nào chứa.</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>Tệp chứa các giá trị tuần tự hóa lồng nhau quá sâu.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Không thể đọc.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Sẵn sàng: hãy kết nối %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Sẵn sàng: hãy kết nối bộ ghi...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Chọn một mẫu</translation>
    </message>
</context>
<context>
    <name>ValueFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of values</comment>
        <translation>%1 đến %2</translation>
    </message>
</context>
</TS>
