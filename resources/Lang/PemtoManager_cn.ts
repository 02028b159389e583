<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>应用程序名称</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 2026/3/12：Linux 版 + LCD 菜单默认设置保留所选项目 + 修正密码长度检查&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 2026/2/18：支持固件 4.24 + 支持固件 5.21 + 修正湿度坐标轴&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 2026/1/26：多选验证报告&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 2026/1/4：支持固件 4.06 + 支持固件 1.07 + MKT 活化能设置&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 2025/12/13：支持固件 3.07 + 修正开始时间中的夏令时&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 2025/11/20：修正时钟检查 + 用户数据的备份与恢复 + 报告中的 F0 致死值&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 2025/10/29：带图片的模板按钮 + 带审计追踪的用户管理 + 自动注销&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 2025/10/7：配置模板&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 2025/9/15：p1LcdRi 记录仪的 PDF 范围选择 + 配置方案&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 2025/8/23：修正超过一天的启动延时&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 2025/8/1：PDF 中的描述 + p1Lcd 记录仪的 LCD 菜单设置 + 修正时钟检查&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 2025/7/10：支持固件 5.17 + 修正开始时间中的夏令时 + LCD 启动按钮延时&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 2025/6/17：修正读取过程中拔出记录仪的问题 + 支持固件 3.29 + 记录仪密码&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 2025/5/26：限值内时间&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 2025/5/4：统计中的报警持续时间&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 2025/4/11：支持固件 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 2025/3/20：含数据列表的 PDF 报告&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 2025/2/26：修正读取过程中拔出记录仪的问题 + 主页 + TXT 导出&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 2025/2/4：支持固件 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 2025/1/12：修正读取过程中拔出记录仪的问题 + 更新检查 + 修正曲线图图例位置&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 2024/12/21：修正空记录 + 下载后自动保存&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 2024/11/29：修正空记录&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 2024/11/6：支持固件 1.19 + 时区选择 + 支持固件 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 2024/10/15：葡萄牙语翻译 + 支持固件 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 2024/9/23：支持固件 1.13 + 荷兰语翻译&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 2024/8/31：修正导出中的小数点 + 支持固件 2.08 + 修正时钟检查&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 2024/8/9：波兰语翻译 + 丹麦语翻译 + 修正 PDF 中的长描述&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 2024/7/18：支持固件 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 2024/6/25：PDF 中文和日文标签 + 修正报警延时显示&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 2024/6/3：支持固件 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 2024/5/12：nanoK 记录仪&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 2024/4/20：支持固件 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 2024/3/28：修正最大时长 + Vintor 记录仪&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 2024/3/6：支持固件 4.24 + 修正报告表格分页 + 支持固件 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 2024/2/13：修正湿度坐标轴&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 2024/1/21：Wd1 系列 + 支持固件 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 2023/12/30：Rilo 记录仪 + p2 记录仪&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 2023/12/8：修正单个采样点的统计&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 2023/11/15：支持固件 3.13 + 支持固件 4.28 + Tuvo 箱式记录仪&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 2023/10/24：光照通道 + 支持固件 1.29 + 深冷量程&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 2023/10/2：修正校准到期日 + 支持固件 4.18 + 支持固件 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 2023/9/10：RTD 探头表&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 2023/8/18：外部探头型号 + 修正报告表格分页 + 修正已保存文件提示&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 2023/7/27：LCD 常亮选项 + 支持固件 6.02 + 支持固件 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 2023/7/5：修正曲线图图例位置 + 修正 PDF 中的长描述 + 报警蜂鸣选项&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 2023/6/12：手动重启选项 + 修正单个采样点的统计&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 2023/5/21：支持固件 3.15 + 停止按钮选项 + 修正报警延时显示&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 2023/4/29：支持固件 1.25 + 按温度启动&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 2023/4/6：行程模式 + 循环记录&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 2023/3/15：支持固件 6.08 + 修正 CSV 分隔符&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 2023/2/21：修正 CSV 分隔符 + 按所选时间段重新评估&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 2023/1/29：修正单个采样点的统计 + 曲线图配色主题&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 2023/1/7：曲线图导出为 JPG + 支持固件 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 2022/12/16：支持固件 3.13 + 曲线图追踪与缩放 + 支持固件 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 2022/11/24：修正配置后的验证 + 曲线图标记 + 修正旧固件的电池电量&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 2022/11/1：曲线图注释 + 支持固件 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 2022/10/10：年度生产日志 + 从服务器升级固件 + 固件历史&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 2022/9/18：修正旧固件的电池电量 + 修正密码提示&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 2022/8/26：修正曲线图图例位置 + 支持固件 4.18 + 修正 CSV 分隔符&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 2022/8/4：修正空记录&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 2022/7/13：最多七点校准 + 湿度校准 + 支持固件 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 2022/6/20：校准合并 + 从服务器获取校准日期&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 2022/5/29：质量报告&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 2022/5/7：支持固件 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 2022/4/15：修正报警延时显示 + 批次精度声明 + 热处理规程&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 2022/3/23：修正时钟检查&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 2022/3/1：验证报告附带原始数据 CSV 文件&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 2022/2/7：报告中的 F0 致死值 + MKT 活化能设置 + 多选验证报告&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 2022/1/15：修正超过一天的启动延时 + 用户数据的备份与恢复 + 支持固件 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 2021/12/24：支持固件 4.24 + 修正超过一天的启动延时&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 2021/12/2：修正 PDF 中的长描述 + 修正单个采样点的统计&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 2021/11/9：自动注销&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 2021/10/18：带图片的模板按钮 + 带审计追踪的用户管理&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 2021/9/26：支持固件 1.21 + 配置模板&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 2021/9/3：配置方案 + 修正报告表格分页&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 2021/8/12：p1LcdRi 记录仪的 PDF 范围选择 + 修正最大时长&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 2021/7/21：p1Lcd 记录仪的 LCD 菜单设置&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 2021/6/29：PDF 中的描述 + 修正华氏度限值 + 支持固件 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 2021/6/6：LCD 启动按钮延时 + 支持固件 3.07 + 修正单个采样点的统计&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 2021/5/15：修正报警延时显示 + 记录仪密码&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 2021/4/23：修正校准到期日 + 限值内时间&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 2021/3/31：修正曲线图图例位置 + 修正校准到期日&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 2021/3/9：统计中的报警持续时间&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 2021/2/15：TXT 导出 + 含数据列表的 PDF 报告&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 2021/1/23：修正时钟检查 + 支持固件 3.13 + 支持固件 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 2021/1/1：主页 + 支持固件 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 2020/12/10：支持固件 4.00 + 修正密码提示 + 修正报告表格分页&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 2020/11/18：支持固件 5.05 + 支持固件 6.14 + 更新检查&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 2020/10/26：修正旧固件的电池电量 + 时区选择 + 下载后自动保存&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 2020/10/4：荷兰语翻译 + 葡萄牙语翻译&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 2020/9/12：丹麦语翻译 + 修正读取过程中拔出记录仪的问题&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 2020/8/20：PDF 中文和日文标签 + 波兰语翻译 + 支持固件 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 2020/7/29：Vintor 记录仪 + nanoK 记录仪&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 2020/7/7：支持固件 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 2020/6/14：修正密码提示 + Wd1 系列&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 2020/5/23：p2 记录仪&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 2020/5/1：修正 PDF 中的长描述 + 修正开始时间中的夏令时&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 2020/4/8：Rilo 记录仪&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 2020/3/17：深冷量程 + Tuvo 箱式记录仪&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 2020/2/24：光照通道 + 修正报警延时显示&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2020/2/2：修正旧固件的电池电量 + 支持固件 1.21 + 修正导出中的小数点&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 2020/1/10：修正华氏度限值 + RTD 探头表 + 支持固件 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 2019/12/19：外部探头型号 + 修正 CSV 分隔符&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 2019/11/27：LCD 常亮选项&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 2019/11/4：修正报告表格分页&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 2019/10/13：报警蜂鸣选项&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 2019/9/21：修正报告表格分页 + 修正时钟检查 + 支持固件 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 2019/8/29：修正 PDF 中的长描述 + 手动重启选项 + 修正报告表格分页&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 2019/8/7：按温度启动 + 支持固件 4.12 + 停止按钮选项&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 2019/7/16：修正密码提示&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 2019/6/24：循环记录&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 2019/6/1：行程模式 + 支持固件 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 2019/5/10：按所选时间段重新评估&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 2019/4/18：修正时钟检查&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 2019/3/26：曲线图导出为 JPG + 曲线图配色主题&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 2019/3/4：曲线图追踪与缩放&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 2019/2/10：固件历史 + 曲线图注释 + 曲线图标记&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 2019/1/18：从服务器升级固件 + 支持固件 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 2018/12/27：年度生产日志&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 2018/12/5：修正配置后的验证&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 2018/11/12：从服务器获取校准日期 + 最多七点校准 + 湿度校准&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 2018/10/21：校准合并 + 修正旧固件的电池电量&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 2018/9/29：质量报告 + 修正导出中的小数点 + 修正最大时长&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 2018/9/7：批次精度声明 + 支持固件 5.27 + 热处理规程&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 2018/8/15：支持固件 2.04 + 验证报告附带原始数据 CSV 文件&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 2018/7/24：修正 PDF 中的长描述 + 修正最大时长&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 2018/7/2：多选验证报告&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 2018/6/9：修正密码提示 + 支持固件 3.07 + MKT 活化能设置&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 2018/5/18：修正已保存文件提示&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 2018/4/26：报告中的 F0 致死值&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 2018/4/3：自动注销 + 用户数据的备份与恢复&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 2018/3/12：带审计追踪的用户管理&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 2018/2/18：修正读取过程中拔出记录仪的问题&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 2018/1/27：支持固件 5.13 + 带图片的模板按钮 + 修正读取过程中拔出记录仪的问题&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 2018/1/4：配置模板 + 修正读取过程中拔出记录仪的问题&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 2017/12/13：修正密码提示 + 配置方案&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 2017/11/21：修正旧固件的电池电量 + 修正报警延时显示&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 2017/10/29：p1LcdRi 记录仪的 PDF 范围选择&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 2017/10/7：p1Lcd 记录仪的 LCD 菜单设置 + 支持固件 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>由 PemtoManager 开发团队编写和维护</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
</context>
<context>
    <name>CAppConfig</name>
    <message>
        <source>The configuration file %1 is not used: %2 The server, the cipher key and the user administration key it sets are not known until it is put right.</source>
        <translation>配置文件 %1 未被使用：%2 在修正之前，其中设置的服务器、加密密钥和用户管理密钥均不可用。</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>%1 中被略过的箱体查找表：%2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>箱体查找表 %1 被拒绝：%2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>验证失败，记录仪: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>配置失败，记录仪: </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>记录仪未及时响应时钟命令</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>记录仪返回的时钟无法读取</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>记录仪时钟快了 %1 秒</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>记录仪时钟慢了 %1 秒</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>无法读回数据文件</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>文件头第 %1 字节与写入的内容不同</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>记录仪 PDF 与写入的不同</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>无法写入时钟命令</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>无法写入记录仪 PDF</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>无法写入数据文件</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>正在验证记录仪: </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>无法写入启动配置的命令</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>此记录仪不进行读回</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>记录仪的驱动器不存在 (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>其数据文件已不在驱动器上: %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>驱动器上的数据文件不属于此记录仪: %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>配置未经验证，记录仪: </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>其驱动器“%1” (%2) 在配置过程中断开了</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>无法读回记录仪 PDF</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 在所写内容的第 %2 字节之前结束</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 比写入的内容多出字节，从第 %2 字节起</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 读回的第 %2 字节为 %3，而写入的是 %4</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>服务器在 %1 秒内未响应。</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>服务器返回 %1 %2。</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>回复大于此类回复允许的 %1 kB。</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>服务器将请求转发到 %1，它不是所配置的服务器：未跟随该转发。</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>无地址</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>它被截断了</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>服务器将请求转发了 %1 次仍未作答（最后转至 %2）：这是重定向循环，不再继续跟随。</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>服务器以未请求的编码发送了回复（%1）。</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>无法读取服务器的压缩回复：%1。</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>the shared settings folder %1 cannot be reached</source>
        <translation>无法访问共享设置文件夹 %1</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>该文件被拒绝（%1）；共享设置未保存</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>设置文件 %1 未被读取，已另存为 %2：%3 程序将以默认设置启动。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>无法读取设置文件 %1：%2 也无法将其另存；请将其移走后重新启动程序。</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>未使用共享设置文件 %1：%2 将使用本计算机自己的设置。</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>未选择文件。</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>校准文件 %1 被拒绝：%2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>其中没有本程序的设置（[Settings] 下没有 &quot;appVersion&quot;）。</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>它是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>它是命名管道，不是文件。</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>它是设备，不是文件。</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>它是套接字，不是文件。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>它不是普通文件。</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>它是符号链接，不是文件。</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>它大于 %1 kB，远超此类文件的大小。</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>%2 字节中只有 %1 字节写入了磁盘</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>修改位置超出文件范围</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>文件未能完整写入</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>%1 的值无法按原样读回</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>记录仪型号:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>当前固件版本:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>新固件文件:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>新固件版本:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>检查固件</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>此记录仪不接受固件文件。</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>该固件文件不能用于此记录仪。</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>记录仪的数据已保存在 %1</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>准备固件升级</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>升级完成...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>记录仪在 %1 秒内未响应。</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>等待记录仪重新启动...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>连接的已换成另一台记录仪：未向其写入任何内容。</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>正在上传固件...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>正在重新配置记录仪...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>连接的已换成另一台记录仪：未进行任何配置。</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>记录仪未连接。</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>固件文件中没有版本信息。</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>无法根据记录仪的序列号生成备份副本的文件名。</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>无法将记录仪的数据保存到 %1：未向记录仪写入任何内容。</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>上传固件</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>重启记录仪</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>无法将固件写入记录仪。</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>记录仪重启后未运行新固件：未进行任何配置。</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>无法读取备份副本：未进行任何配置。</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>记录仪中的配置与写入的配置不一致。</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>无法将配置写入记录仪。</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>服务器的固件列表中未指定固件文件。</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>服务器上的固件文件 %1 不适用于此记录仪。</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>固件升级中... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>文件 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 打开文件</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>无法将升级请求写入记录仪</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>无法将时钟命令写入记录仪</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>无法将固件写入记录仪</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>缺少记录起始符 &apos;:&apos;</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>不是十六进制数字</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>记录过短</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>记录长度与其字节数不符</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>记录校验和错误</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>固件文件，第 %1 行: %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>结束记录之后还有数据</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>扩展地址记录不含两个数据字节</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>固件文件: 缺少结束记录</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>固件文件: 最后一行不是结束记录 %1</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>无法打开固件文件 %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>无法读取固件文件 %1: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>固件文件 %1 过大</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>无法写入固件映像 %1: %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>固件映像为 %1 字节；此记录仪需要 %2 字节</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>固件映像已损坏（%1 处的校验字错误）</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>此型号记录仪不接受固件映像</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>固件文件 %1 对此记录仪而言过大</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 不是固件文件 (*.hex, *.pmf)</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>该固件适用于硬件版本 %1；此记录仪的硬件版本为 %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>固件文件 %1 的名称为版本 %2，但其内容为版本 %3</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 未指明任何记录仪型号和版本的固件映像</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>固件文件 %1 不适用于此记录仪：%2 固件文件的名称以 &quot;%2&quot; 开头</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 不是此记录仪的数据文件</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>适用于硬件版本 %1 的固件与此记录仪（硬件版本 %2）不匹配</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>该固件映像适用于硬件版本 %1，而非 %2</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>无法通知记录仪准备接收固件上传</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>未能通知记录仪启用新固件</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>向记录仪写入固件失败</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>锁文件 %1 自 %2 起被另一个程序占用。</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>锁文件 %1 自 %5 起被计算机 %3 上的 %2（进程 %4）占用。</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>无法写入锁文件 %1：%2。</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>无法使用锁文件 %1：%2。</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>其中没有锁</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>PemtoManager 已在运行。</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>它将打开 %1。</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>无法请求它打开 %1。</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>请务必选择正确的本地时区。</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>如需更改时区，请前往“首选项”</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD 菜单</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>当前值</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>报警</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>记录数</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日期 / 时间</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>启动 / 停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD 选项</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>显示报警</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>温度/湿度交替显示</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>湿度大字 / 温度小字</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>每 30 秒显示温度</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF 范围</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全量程</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>设置最大 / 最小值</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>其驱动器 (%1) 已断开</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>其驱动器“%1” (%2) 已断开</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>无法读取记录仪 PDF 模板 %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 不是 PDF 文件。</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>记录仪 PDF 模板 %1 过大：记录仪无法寻址其全部字段。</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>记录仪 PDF 模板 %1 含有未转义的字符，无法保持其大小。</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>无法写入记录仪 PDF 模板 %1: %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>无法读取: %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>它太大，不可能是记录仪的数据文件（超过 %1 MB）。</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>它比记录仪的文件头还短。</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>模板 %1 是为 &quot;%2&quot; 记录仪制作的；此记录仪是 &quot;%3&quot;。未加载任何内容。</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>模板 %1 是为传感器或存储容量与此不同的 &quot;%2&quot; 记录仪制作的。未加载任何内容。</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>无法读取模板：%1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>无法创建文件夹: %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>无法在主路径下生成文件名。</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>文件已成功保存:</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>重新载入记录仪: </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>它的开头与此记录仪的数据文件不符。</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>其内容已损坏或不完整。</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>未读取记录仪的数据文件 %1：%2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>自动保存无法写入以下文件:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>无密码</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>输入新密码</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>再次输入新密码</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>记录仪无法存储此密码：请使用 ÿ 以外的 Latin-1 字符</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>密码最大长度：16 个字符</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>此记录仪 / 文件受密码保护。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>EL</source>
        <translation>超低</translation>
    </message>
    <message>
        <source>L</source>
        <translation>低</translation>
    </message>
    <message>
        <source>N</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>超高</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>时间/日期 (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>读数个数</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>未写入记录仪的 PDF 模板：%1“%2”包含“%3”，记录仪会将其误认为自身的字段。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>未写入记录仪的 PDF 模板：无法替换 %1。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>未写入记录仪的 PDF 模板：不是 p1Lcd 记录仪。</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>一次性 内部温度</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>软件版本:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>配置行程时长:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度单位:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度范围:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>采样间隔:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>启动延时:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>未设置参数</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止时间:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>配置人:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>配置日期:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>摘要 / 统计</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>未写入记录仪的 PDF 模板：PDF 库无法创建文档。</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>规格 &amp; 配置</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>报警（高于 / 低于报警限值的时间）</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>本 p1Lcd 在 -40°C 至 +80°C 范围内精度为 +/-0.3°C（-40°F 至 +176°F 范围内为 +/-0.6°F），分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>本 p1Lcd 在 -40°C 至 +80°C 范围内精度为 +/-0.3°C（-40°F 至 +176°F 范围内为 +/-0.6°F），分辨率为 0.01°C (°F)，已在 Pemto 的校准箱中完成校准。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>未写入记录仪的 PDF 模板：无法保存 %1。</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>本 p1Ri 在 -40°C 至 +80°C 范围内精度为 +/-0.3°C（-40°F 至 +176°F 范围内为 +/-0.6°F），分辨率为 0.01°C (°F)，已在 Pemto 的校准箱中完成校准。</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>本 p1HT 在 -40°C 至 +125°C（-40°F 至 +257°F）范围内精度为 +/-0.2°C，分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>本 p1Ri 在 -40°C 至 +80°C 范围内精度为 +/-0.3°C（-40°F 至 +176°F 范围内为 +/-0.6°F），分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>本 p1RiH 在 0 至 100%RH 范围内典型相对湿度精度为 1.8 %RH，响应时间 (T63%) 4s，分辨率为 0.01 %RH。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>未写入记录仪的 PDF 模板：不是 Tuvo 记录仪。</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>本 p1Lcd 在 -40°C 至 +80°C 范围内精度为 +/-0.3°C（-40°F 至 +176°F 范围内为 +/-0.6°F），分辨率为 0.01°C (°F)，已在 Pemto 的环境试验箱中完成测试。</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Pemto 病毒热处理规程    文件创建时间:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>质量报告                 文件创建时间:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程编号:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩余行程数:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>电池:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>总记录数:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高温度:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程时长:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>限值内时间:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均动力学温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>启动时间:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效标记:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止时间:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>启动方式:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已用存储:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方式:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>所用参考设备可溯源至美国国家标准与技术研究院 (NIST)。设备:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>精度声明: </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>摘要 / 统计         文件创建时间:</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>本 p1Lcd 在 -40°C 至 +80°C 范围内精度为 +/-0.3°C（-40°F 至 +176°F 范围内为 +/-0.6°F），分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>多次使用 温度/湿度</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>多次使用 外部温度</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>多次使用 内部温度</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>湿度 %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>光照 (Lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>本 p1Lcd 在 0%RH 至 90%RH 范围内精度为 ±2.0%RH。</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>本 p1Lcd 在 -40°C 至 +80°C 范围内精度为 ±0.3°C。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>未写入记录仪的 PDF 模板：PDF 库无法添加页面。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>未写入记录仪的 PDF 模板：不是 p1LcdRi 记录仪。</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>本 p1Lcd 在 -40°C 至 +80°C 范围内精度为 ±0.2°C，分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>本 p1Lcd 在 -40°C 至 +130°C 范围内精度为 ±0.3°C。</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>湿度范围:</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>本 p1Lcd 在 -40°C 至 +80°C 范围内精度为 +/-0.2°C（-40°F 至 +176°F 范围内为 +/-0.6°F），分辨率为 0.01°C (°F)，已在 Pemto 的校准箱中完成校准。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>未写入记录仪的 PDF 模板：不是 p1Ri 记录仪。</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>多次使用 高温</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>多次使用 内部温度/湿度</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>本 p1Ri 在 -40°C 至 +80°C（-40°F 至 +176°F）范围内典型温度精度为 +/-0.2°C，响应时间 (T63%) 2s，分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>本 p1Ri 在 -40°C 至 +80°C 范围内精度为 +/-0.3°C（-40°F 至 +176°F 范围内为 +/-0.6°F），分辨率为 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>本 p1Lcd 在 0 至 100%RH 范围内典型相对湿度精度为 1.8 %RH，响应时间 (T63%) 4s，分辨率为 0.01 %RH。</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>多次使用 智能记录仪</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>传感器序列号:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校准日期:</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>报警状态/统计</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>本 Rilo 在 -40°C 至 -10°C 范围内精度为 +/-0.5°C，在 -10°C 至 80°C 范围内为 +/-0.3°C（-40°F 至 14°F 范围内为 +/-0.9°F，14°F 至 176°F 范围内为 +/-0.6°F），分辨率为 0.01°C (°F)，已在 Calvirex Recorders 校准箱中完成温度校准。</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最高湿度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最低湿度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均湿度:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多次使用</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>启动延时中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>记录中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>定时启动</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>电量低</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>存储已满</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>达到记录数</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>定时停止</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校准到期日:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>超限</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>超高:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>低:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>超低:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>文件创建时间:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>文件创建者:</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>所选记录仪中没有带记录数据的 p1LcdRi 记录仪。</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>参考记录仪的记录间隔为 0 秒，因此周期中没有步进。</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>按参考记录仪的记录间隔，周期包含超过 %1 个步进：各记录在时间上相距太远。</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>PDF 库无法开始生成报告。</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>本报告使用以下原始数据集生成:</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>周期开始:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>周期结束:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>周期时长:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>记录仪数量:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]最高:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]最低:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>所用参考设备可溯源至美国国家标准与技术研究院 (NIST)。</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>热点 &amp; 冷点</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>高点 &amp; 低点</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>已取消：未写入报告，原有文件保持不变。</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>无法将报告保存为 %1。</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>无法写入原始数据文件 %1: %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>原始数据文件已取消；%1 保持不变。</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>内部:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>日期 时间</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>湿度%</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>内部湿度 (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>内部光照 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期 &amp; 时间</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>外部温度 (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>湿度 (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>光照 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>环境温度 (°C)</translation>
    </message>
</context>
<context>
    <name>CSecretStore</name>
    <message>
        <source>The protected store %1 is not used: %2 The credentials and keys kept there are not known, and none can be kept until it is put right.</source>
        <translation>受保护存储 %1 未被使用：%2 其中保存的凭据和密钥均不可用，在修正之前也无法保存任何凭据或密钥。</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>未配置服务器。</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>服务器上不存在该地址。</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>无法对查询进行加密。</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>服务器上未找到升级信息:</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>服务器请求失败: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>新的校准系数已下载，将在下次配置时写入 Rilo。
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>新的校准日期为: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>校准到期日为: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>服务器上未找到校准文件。</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>来自服务器的文件过大：未保存。</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>有新版本可用: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>是否进行此升级？</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>无法打开下载页面。</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>本应用程序已是最新版本: </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>无法保存来自服务器的文件：%1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>未选择记录仪</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>它太大</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>服务器发来的 %1 的校准文件被拒绝：%2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>服务器发来的文件不是固件映像：未保存 (%1)。</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>%1 的校准日期</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>发送 %1 的校准日期</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>发送 %1 的描述</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>固件列表</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>固件映像 %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>%1 的校准系数</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>%1 的校准文件</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>升级程序</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>升级信息</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>类型 %1 的请求</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>一分钟内关于此记录仪的请求超过 %1 个；此请求未发送。</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>服务器请求失败：%1（%2）</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>服务器未接受为 %1 发送的内容：它回复了“%2”。</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>其回复为空。</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>服务器发来的 %1 的校准日期被拒绝：%2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>该回复为空。</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>该回复不是校准信息。</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>主路径</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>子文件夹依据:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>日期 (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>文件名取 &apos;|&apos; 之后的内容</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>时区:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;东部时间 - 安大略省 &amp;amp; 魁北克省 - 大部分地区&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>所选地点的当前时间:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>温度单位:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV 分隔符:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel 小数点:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT 活化能 (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>启动按钮延时 (秒)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>启用声音</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>禁用自动升级</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>模板按钮模块</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置方案</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>校准更新模块</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>校准日期更新模块</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>用户偏移模块</translation>
    </message>
    <message>
        <source>WYN mode</source>
        <translation>WYN 模式</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR Part 11</translation>
    </message>
    <message>
        <source>User Maintenance Mode</source>
        <translation>用户维护模式</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>检测到记录仪时</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>切换选项卡</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>在文件名中添加日期和时间。</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>保存 PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>保存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存 CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>打开 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>保存 JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>记录仪</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自动重新载入</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>按键蜂鸣</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>报警蜂鸣</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>双重检查</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>颜色 / 线宽 / 主题</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>曲线 #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>超高报警</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>高报警</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>低报警</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>超低报警</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>缩放以适应屏幕</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>显示标题</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>显示统计</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>显示统计表</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>显示图例</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>序列号 (多文件叠加)</translation>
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
        <translation>线条样式</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>填充样式</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>数据选项:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>添加规格参数</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>添加报警</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>添加统计</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>添加数据</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>不着色</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>彩色文本</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>彩色背景</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>多文件叠加：按日期时间同步</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>多文件叠加：从第一条记录同步</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF 颜色 / 线宽</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X &amp;&amp; Y 范围</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>手动范围</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>从曲线图获取范围</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X 起点</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X 终点</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y 最大 (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y 最小 (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y 最大 (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y 最小 (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF 选项。</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>在本应用程序生成的 PDF 中添加数据</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>在多选报告中添加 MKT</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>创建后打开 PDF</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>原始数据模式</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>内部 T=校正值 / 外部 T=原始值</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>强制 LCD 常亮</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>调整前校准（将校准文件保存到 vMD 路径）</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>用户 / 管理员</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>用户 / 管理员设置路径</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>本机</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>远程路径</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert 服务器地址</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP 用户名</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP 密码</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>编辑配置方案</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>模板文件:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部导出</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部导入</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>文件大于 1 MiB。</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>文件不包含有效的 JSON: %1。</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>文件不包含配置方案列表。</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>文件包含的配置方案超过 %1 个。</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>配置方案 %1: &quot;%2&quot; 不是文本。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>无法读取文件: %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>无法写入文件: %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>地点:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>所选地点的当前时间: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 主路径</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>请重新启动应用程序。</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 校准路径</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 用户 / 管理员路径</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>此文件夹不能存放用户管理：%1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 打开模板文件</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>保存配置方案</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>配置方案未导出到 %1。
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>打开配置方案</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>未导入 %1 中的配置方案；列表保持不变。
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>配置方案 %1：ID 必须为可打印字符，且最多 %2 个字节（像 &quot;ü&quot; 这样的字母占两个字节）。</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>配置方案 %1 和 %2 的 ID 相同：&quot;%3&quot;。</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>配置方案 &quot;%1&quot; 已使用 ID &quot;%2&quot;：记录仪无法区分两者。ID 保持不变。</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>内部温度 °C</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>外部温度 °C</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>内部相对湿度 %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>内部光照 Lux</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>环境温度 °C</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>超高报警:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>超高报警连续延时:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>超高报警累计延时:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>超高超限时间:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>高报警:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>高报警连续延时:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>高报警累计延时:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>高超限时间:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>低报警:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>低报警连续延时:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>低报警累计延时:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>低超限时间:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>超低报警:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>超低报警连续延时:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>超低报警累计延时:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>超低超限时间:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>报警（高于 / 低于报警限值的时间）</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>未设置参数</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度</translation>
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
        <translation>湿度单位:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>湿度范围:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>光照单位:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>光照范围:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>时区:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程编号:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩余行程数:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度单位:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度范围:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>电池:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>总记录数:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>采样间隔:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>启动延时:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止时间:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>记录时长:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校准到期日:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>规格 &amp; 配置</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高温度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>平均动力学温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效标记:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>启动方式:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方式:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程时长:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>限值内时间:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>启动时间:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止时间:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已用存储:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>下载时间:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>传感器序列号:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校准日期:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>累计计数:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>定时启动</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>电量低</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>存储已满</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>达到记录数</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>定时停止</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>启动延时中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>记录中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>摘要 / 统计</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多次使用</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>最高温度</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>最低温度</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>平均温度</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>最高湿度</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>最低湿度</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>平均湿度</translation>
    </message>
    <message>
        <source>%1 (logger&apos;s setting)</source>
        <translation>%1（记录仪的设置）</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>图片:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>模板:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>模板 #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 打开文件</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 打开模板文件</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>用户管理 - 新密码。
请输入旧密码，并输入两次新密码。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>旧密码:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>用户管理登录</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>从备份恢复...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>用户文件 %1 已在程序之外被更改：其认证码不匹配。将拒绝登录。</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>如果某台计算机的用户管理密钥（%1 中的 &quot;[UserAdmin] key&quot;）与写入该文件的密钥不同，也会看到同样的结果。</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>用户文件 %1 已损坏。从备份恢复之前将拒绝登录。</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>备份中 %1 的审计追踪无法通过验证。未恢复任何内容。</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>备份未通过完整性检查。未恢复任何内容。</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>备份中的用户文件无法通过验证。未恢复任何内容。</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>未选择文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>找不到文件夹 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>无法写入文件夹 %1。</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>无法使用用户管理文件夹：%1 在可以使用之前将拒绝登录。</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>要使用其他文件夹，请在 %1 的 [Settings] 组中更改 &quot;filePathUA&quot;，或在其中将 &quot;modeRemoteFilePathUA&quot; 设为 0 以使用本计算机自己的文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>无法将用户管理密钥保存在 %1 中。在可以保存之前将拒绝登录。</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>缺少用户文件 %1。将拒绝登录。</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>无法恢复备份：%1。未恢复任何内容。</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>用户文件 %1 没有认证码，但其文件夹已密封：它已在程序之外被替换。将拒绝登录。</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>用户文件 %1 是比已知最新版本（第 %3 代）更旧的副本（第 %2 代）：它已在程序之外被放回。将拒绝登录。</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>用户文件 %1 不是审计追踪为其第 %2 代记录的文件。将拒绝登录。</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>管理员可以从备份恢复用户管理：按“从备份恢复...”，并使用该备份中某位管理员的用户名和密码登录。</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>用户文件 %1 由旧版本写入，没有认证码。只有管理员可以登录；随后该文件将被密封，此后每台计算机都将拒绝此文件夹中没有认证码的用户文件。</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>用户管理密钥（%1 中的 &quot;[UserAdmin] key&quot;）必须是至少 32 位（128 比特）的十六进制数。在共享该文件夹的每台计算机都持有这样的密钥之前，将拒绝登录。</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>该用户名和密码不属于备份中的管理员。未恢复任何内容。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>无法锁定文件夹 %1。</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>无法在 %1 中保存用户管理密钥。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>无法写入文件 %1：%2。</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>%1 无法重命名为 %2：%3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>用户文件 %1 属于另一个用户管理文件夹。将拒绝登录。</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>用户文件 %1（第 %2 代）不是从本计算机见过的最新用户文件（第 %3 代）延续而来：审计追踪没有记录其间的每一代。将拒绝登录。</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>审计追踪中没有记录用户文件 %1（第 %2 代）。将拒绝登录。</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>无法将被替换的用户文件的副本保存为 %1：%2。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>其用户文件属于另一个用户管理文件夹</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>其用户文件（第 %1 代）既不是记录的最新用户文件（第 %2 代），也不比它更新，而恢复不能回退到它之前</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>无法读取用户文件 %1：%2。在该文件可以读取或从备份恢复之前将拒绝登录。</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>其用户文件（第 %1 代）比记录的最新用户文件（第 %2 代）旧</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>且文件夹中仍有更新的用户文件</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>且 %1 在其中不是有效的管理员</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>且审计追踪记录 %1 在其之后已被删除或失去了管理员权限</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>本计算机的用户管理密钥不是文件夹 %1 的密钥：它无法验证该文件夹的任何密封文件。</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>本计算机未配置用户管理密钥，而文件夹 %1 已用密钥密封。</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>文件夹以只读方式打开：不会向其中写入任何内容，并拒绝登录。密钥在 %1 中设置为 &quot;[UserAdmin] key&quot;；共享该文件夹的每台计算机都需要在那里设置该文件夹的密钥。</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>在此之前将拒绝登录。</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>文件夹 %1 已用密钥密封。</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>正在检查审计追踪...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>RTD 表第 %1 点超出范围 (参考值 0 至 655.35, 记录仪值 0 至 65535)。</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>校准日期必须在 2000 至 2255 年之间。</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; 超出了记录仪可保存的年份范围（2000 至 2255）</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; 不是日期 (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; 不是数字</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; 不是整数</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; 不是日期 (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>其中没有校准数据</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>它在一行的中间结束</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>它是 &quot;%1&quot; 的校准，而不是 %2 的</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; 对记录仪来说太大</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; 对记录仪来说太小：会被存为 0</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 超出 %3 到 %4 的范围</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>文件创建时间:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程编号:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩余行程数:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>电池:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>总记录数:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>超高:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>低:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>超低:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高温度:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程时长:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>限值内时间:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均动力学温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>启动时间:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效标记:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止时间:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>启动方式:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已用存储:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方式:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>校准报告</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度声明</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>质量报告</translation>
    </message>
</context>
<context>
    <name>GraphScaling</name>
    <message>
        <source>Max. #%1</source>
        <comment>the fullest histogram bar</comment>
        <translation>最多 #%1</translation>
    </message>
</context>
<context>
    <name>LoggerState</name>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>已停止，可重新启动</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>延时中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>记录中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (文件)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>质量报告</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>校准证书</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>更新校准日期</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>当前行程</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>最大行程数 (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校准日期:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>温度偏移</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置方案</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校准到期日:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>湿度偏移</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>复位次数</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>配置 / 报警</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>超高</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>超低</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>内部湿度</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>采样间隔</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>定时启动</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>定时停止</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>延时手动启动</translation>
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
        <translation>记录时长</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>按温度自动启动</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>带延时</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>启用停止按钮</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>启用手动重启</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED 按需点亮</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD 常亮</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度声明</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>启用 WYN</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>手动复位报警</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>添加 / 编辑文本</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>重新评估</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>应用于全部</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>保存并更新数据</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>不提示</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>用户 / 管理员</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>名:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>姓:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>密码至少应包含 6 个字符，其中至少 1 个数字和 1 个大写字母。</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>再次输入密码:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>员工编号:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>账户到期:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>访问级别:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>查看者</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>已启用？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>密码有效期 (天):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>密码过期后，可由以下人员解锁账户:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>在审计追踪中添加消息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>自动注销前的空闲时间 (分钟)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>审计追踪</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生产</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>批量生产</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>生产路径</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>启用条码阅读器</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>停止记录仪</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>保存 PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>保存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存 CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>保存记录仪的 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>保存 JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>检查固件版本</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>最少记录数</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>检查复位次数</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>读取传感器 (最小/最大, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>检查日期和时间 &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>关闭记录仪</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>清除校准</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>从服务器获取校准</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>描述编号递增</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>校准位置</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>层:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>双重检查</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>检查历史</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>配置记录仪</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>升级固件</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>启用调整</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>校准点 (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>读取、设置 &amp; 配置</translation>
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
        <translation>点数:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>校准信息</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF 报告</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>开始校准过程</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>同步参考曲线与记录仪曲线</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>首次校准</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>首次</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>调整前</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>调整后</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>vMD 路径:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>温度参考文件:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>湿度参考文件:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF 路径:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>稳定度 +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>点数:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>精度 +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>湿度 Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>试验箱</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>试验箱查找表</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>参考位置</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>将记录仪设为管理员模式。</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>将记录仪设为用户模式。</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>重新连接记录仪以刷新数据。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>湿度路径:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>温度路径:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>最终路径:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>由 PMD 生成声明</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>批次声明</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>批量声明</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>创建 PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>读取 CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>从配置获取</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>检查 CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>创建声明</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>热处理报告</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>保存所有文件</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>刷新 PMD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>检查升级</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>同步 RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>记录仪</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>数据记录仪 / 文件</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>恢复模式</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>重新评估</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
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
        <translation>报警</translation>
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
        <translation>另存为...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <source>Create new p1Lcd file</source>
        <translation>新建 p1Lcd 文件</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>新建 p2 文件</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>载入模板</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>保存文本</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>保存文本文件</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>保存 Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>保存 Excel 文件</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>保存 PDF 文件</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Rilo</source>
        <translation>Rilo</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>关闭此文件</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>关闭所有文件</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>编程记录仪</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校准报告</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>获取校准日期</translation>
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
        <translation>新建 p1 文件</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>全部设置校准调整</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>全部重置校准调整</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>全部设置首次校准</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>全部重置首次校准</translation>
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
        <translation>从云端获取校准</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>打开校准文件</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>生产选项卡</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>批量导出 Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>批量导出文本</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>批量导出 PDF</translation>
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
        <translation>用户 / 管理员备份</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>用户 / 管理员恢复</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>全部设置调整前</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>全部重置调整前</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>全部设置调整后</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>全部重置调整后</translation>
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
        <translation>检查更新</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>新密码必须不同于以前的密码。</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>更改自动注销时间: %1 分钟</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已用存储:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>没有可用的行程。</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>电量低</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>清除记录仪中的校准: </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>数据记录仪</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>从服务器获取校准文件: </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>未设置校准: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>将校准写入记录仪: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>获取校准日期: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 打开校准文件</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>新的校准系数将在下次配置时写入记录仪。</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>校准已保存: </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>无法将校准文件写入“%1”。</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 记录仪校准路径</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 校准报告 PDF 路径</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 打开参考校准文件</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>CalReport 自动: 已停止！</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>您无权配置记录仪。</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>您无权打开或关闭数据文件。</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>您无权更改首选项。</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>只有管理员可以执行此操作。</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>请先输入记录仪的密码。</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>未向记录仪 %1 写入任何内容: %2。</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>配置失败，记录仪: </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>配置选项卡显示的是另一台记录仪：未写入任何内容。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>无法生成记录仪的 PDF 模板：未向记录仪写入任何内容。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>无法准备记录仪的 PDF 模板：未向记录仪写入任何内容。</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>自动启动时间已过。</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>自动停止时间已过。</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>配置记录仪: </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>配置已存储，未写入任何记录仪: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>已就绪，请断开记录仪: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>请注意：您选择的启动选项可能在达到定时停止时间之后才触发，而定时停止会结束记录。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>所选模板与当前设备不匹配: </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>无法读取模板: </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>此主路径不存在: </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>只能对已连接的记录仪升级固件。</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>缩放至适合屏幕</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>显示标题</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>显示统计</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>显示图例</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>显示统计表</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>截取曲线图</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>将曲线图范围设为温度 PDF</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>将曲线图范围设为湿度 PDF</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>设置报告开始</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>设置报告结束</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>将曲线图复制到剪贴板。</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>未保存: </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>未复制任何内容：尚未生成 %1（创建 PDF）。</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>未复制任何内容: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>您无权打开数据文件。</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>无法打开此文件:</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>无法打开以下文件:</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>它不是数据文件: 文件名不以 .pmd 结尾。</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>无法读取: %1。</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>它不是本程序可读取的记录仪型号的数据文件。</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>其内容已损坏或不完整。</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 打开文件</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>您无权更改生产设置。</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 主路径</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 打开模板文件</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>您无权保存或导出数据文件。</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>已保存:</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 文件另存为...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;文本文件 (*.txt);;Excel 文件 (*.csv);;PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>该记录在此期间已关闭；未写入任何内容。</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>未写入任何内容：文件名必须以 .pmd、.txt、.csv 或 .pdf 结尾。</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>文件夹不存在: %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>文件为只读: %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>无法写入文件夹: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>无法写入 PDF 文件: %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>该记录已不再打开。</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>此类记录仪没有 PDF 报告。</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>该记录中没有可用于报告的数据。</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>无法在该文件夹中生成文件名。</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>报告未包含所选的其他型号记录仪: %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1: 没有可在其旁边写入的数据文件</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>在 %2 份报告中的第 %1 份之后取消；其余报告未写入。</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>无法写入以下文件:</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>登录失败次数过多。请等待 %1 秒后再试。</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 用户: %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>无法写入用户文件 %1。新密码仅在程序退出前有效。</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

密码错误，请重试...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>无法写入用户文件 %1。</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>%1 的审计追踪：完整，条目：%2。</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>%1 的审计追踪：自第 %2 条起已损坏。它已在程序之外被更改；请从备份恢复。</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>%1 的审计追踪：较旧的文件，无防篡改保护。</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>%1 的审计追踪：无条目。</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>此用户名已被使用: </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>此员工编号已被使用: %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 恢复路径</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 备份目标路径</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>备份完成。
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
成功</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>备份失败。
错误</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>恢复失败。
错误</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>恢复完成。
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
成功
请重新启动应用程序...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新文件...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>重新评估: %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>记录仪、数据文件、曲线图、报告和配置均无需服务器即可使用。制造商页面、更新检查、校准交换和固件下载需要其地址。</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>地址在此文件的 [Server] 下设置；程序启动时读取:</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>记录仪电池电量过低，无法配置。</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>记录仪已没有可记录的剩余行程。</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>请先选择记录仪的启动方式: &quot;%1&quot;、&quot;%2&quot; 或 &quot;%3&quot;。</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>请先点击一个模板按钮。</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>此模板按钮已启用。</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>此模板按钮已禁用。</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>请选择一条记录: 其重新评估时段将应用于所有打开的记录。</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>请先输入校准 ID。</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>请先为 PDF 报告选择一个已有的文件夹。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>仍在写入报告：请等待完成，或将其取消。</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>此记录是数据文件，不是记录仪: 只能配置已连接的记录仪。</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>此新记录不是记录仪: 只能配置已连接的记录仪。</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>此操作将配置记录仪。
记录仪内存中的所有数据都将被清除。是否继续？</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>序列号为 %1 的记录不是已连接的记录仪: 不写入任何内容。</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>无法将首选项保存到 %1:
%2
现在所做的更改将在程序下次启动时丢失。</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>未写入的合并校准文件:</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>现在密封用户文件吗？</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>无法密封用户文件 %1。</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>审计追踪中损坏的日期已被替换；每个都以 &quot;.broken-&quot; 加恢复时间结尾的名称保留在旁边：%1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>审计追踪的以下日期仍然损坏或缺失：%1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>请重新启动应用程序...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>所有日期的审计追踪（%1）：完整。</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>所有日期的审计追踪（%1）：损坏的日期：%2；缺失的日期：%3。请从备份恢复（用户 / 管理员恢复）。</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>无法写入审计追踪，因此未记录以下内容:</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>无法写入审计追踪，因此未执行以下操作:</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>其文件头中的记录仪名称与其型号字节属于不同型号：不会按任一型号读取。</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>其文件头未给读数提供有效时间：开始时间不是日期，或记录间隔为 0。</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>它比 p2 配置（%1 字节）短。</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>该文件夹保存了其最新用户文件的副本（第 %1 代）。是否使用刚才输入的名称和密码恢复它？选择“否”则改为从备份文件夹恢复。</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>其标记属于与其型号字节不同的记录仪系列：不会按任一系列读取。</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>未选择任何记录：报告将不显示任何内容。</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>没有打开任何内容：没有可保存或导出的记录。</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>p2 配置不含读数：不会作为数据文件保存或导出。</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>无法将命令写入记录仪 %1</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>%1 的注销关闭了仍打开的内容：%2。其中未保存的内容已被丢弃。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>记录仪密码</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>LCD 菜单</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>模板按钮</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>备份中的用户文件比文件夹中最新的用户文件旧，后者已被保留；审计追踪的各天来自备份。</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>%1，%2 从一个备份恢复了用户管理（用户文件第 %3 代）。</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>在 %2 个文件中的第 %1 个之后取消；其余文件未写入。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1“%2”：%3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>记录仪自带的 PDF 报告无法显示这些字母，会在其位置打印“?”：

%1

文本保持输入时的样子，本程序的报告会完整显示它们。仍然用这些文本配置记录仪吗？</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>%1 中还没有管理员。请以“admin”身份使用空密码登录，然后设置管理员的密码。</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>文件夹 %1 已在使用中：请以其管理员之一的身份登录以开启用户管理。</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>此计算机首次打开用户管理文件夹 %1：请使用其某位用户的用户名和密码登录。</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>关闭此对话框将使此计算机上的用户管理保持关闭。</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>此次登录被拒绝：%1 中还没有用户文件，因此唯一的用户是尚无密码的“admin”。请以“admin”身份使用空密码登录，然后设置其密码。</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>只有管理员可以开启用户管理。</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>用户管理保持关闭：在任何人登录之前登录已被关闭。不会拒绝任何操作，也不会向其文件夹写入任何内容。请在首选项中勾选“21CFR Part 11”以重新启动它。</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>本次程序运行中用户管理未开启：没有人登录，因此没有人被注销。</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>用户文件的第 %1 代已被撤销，连同它对用户所做的更改。</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>用户文件的第 %1 至 %2 代已被撤销，连同它们对用户所做的更改。</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>%1，%2 从一个备份恢复了用户管理，该备份的用户文件（第 %3 代）比已知的最新用户文件（第 %4 代）旧：%5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>正在打开文件...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>它大于 %1 kB，远超设置文件的大小。</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>其中的一个序列化值声称的内容多于它实际包含的。</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>它包含一种设置文件不会包含的序列化值。</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>它包含嵌套过深的序列化值。</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>无法读取。</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>就绪: 请连接 %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>就绪: 请连接记录仪...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>请选择模板</translation>
    </message>
</context>
<context>
    <name>ValueFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of values</comment>
        <translation>%1 至 %2</translation>
    </message>
</context>
</TS>
