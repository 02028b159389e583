<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>CAbout</name>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="14"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="60"/>
        <source>Company Name</source>
        <translation>Tên công ty</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.ui" line="82"/>
        <source>App Name</source>
        <translation>Tên ứng dụng</translation>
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
        <location filename="../../dialogs/widgets/cabout.cpp" line="20"/>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Được viết và duy trì bởi nhóm phát triển PemtoManager</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cabout.cpp" line="44"/>
        <source>Version:</source>
        <translation>Phiên bản:</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="80"/>
        <source>Verification Failed, Logger: </source>
        <translation>Kiểm tra thất bại, bộ ghi: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="81"/>
        <source>Configuration Failed, Logger: </source>
        <translation>Cấu hình thất bại, bộ ghi: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="97"/>
        <source>the logger did not answer the clock command in time</source>
        <translation>bộ ghi không trả lời lệnh đồng hồ kịp thời</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="99"/>
        <source>the logger answered a clock that cannot be read</source>
        <translation>bộ ghi trả về giờ không đọc được</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="100"/>
        <source>the logger clock is %1 s ahead</source>
        <translation>đồng hồ bộ ghi nhanh %1 giây</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="101"/>
        <source>the logger clock is %1 s behind</source>
        <translation>đồng hồ bộ ghi chậm %1 giây</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="116"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="202"/>
        <source>the data file could not be read back</source>
        <translation>không thể đọc lại tệp dữ liệu</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="118"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="203"/>
        <source>header byte %1 differs from what was written</source>
        <translation>byte %1 của phần đầu khác với dữ liệu đã ghi</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="126"/>
        <source>the logger PDF differs from the one written</source>
        <translation>tệp PDF của bộ ghi khác với tệp đã ghi</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="142"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="183"/>
        <source>the clock command could not be written</source>
        <translation>không thể ghi lệnh đồng hồ</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="145"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="185"/>
        <source>the logger PDF could not be written</source>
        <translation>không thể ghi tệp PDF của bộ ghi</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="147"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="187"/>
        <source>the data file could not be written</source>
        <translation>không thể ghi tệp dữ liệu</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="154"/>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="195"/>
        <source>Verifying Logger: </source>
        <translation>Đang kiểm tra bộ ghi: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="207"/>
        <source>the commands that start the configuration could not be written</source>
        <translation>không thể ghi các lệnh khởi động cấu hình</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="262"/>
        <source>not a logger that is read back</source>
        <translation>không phải bộ ghi được đọc lại</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="292"/>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>không có ổ đĩa của bộ ghi (%1)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="294"/>
        <source>its data file is not on the drive any more: %1</source>
        <translation>tệp dữ liệu không còn trên ổ đĩa: %1</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cconfigwriter.cpp" line="296"/>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>tệp dữ liệu trên ổ đĩa không thuộc bộ ghi này: %1</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <location filename="../../app/server/cdownloader.cpp" line="41"/>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Máy chủ không phản hồi trong vòng %1 giây.</translation>
    </message>
    <message>
        <location filename="../../app/server/cdownloader.cpp" line="43"/>
        <source>The server answered %1 %2.</source>
        <translation>Máy chủ đã trả lời %1 %2.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <location filename="../../app/settings/cfile_export.cpp" line="85"/>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="14"/>
        <source>Firmware Upgrade</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="22"/>
        <source>Logger Type:</source>
        <translation>Loại bộ ghi:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="84"/>
        <source>Current Firmware Version:</source>
        <translation>Phiên bản firmware hiện tại:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="108"/>
        <source>New Firmware File:</source>
        <translation>Tệp firmware mới:</translation>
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
        <translation>Phiên bản firmware mới:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="185"/>
        <source>Check Firmware</source>
        <translation>Kiểm tra firmware</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="215"/>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.ui" line="249"/>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="116"/>
        <source>This logger takes no firmware file.</source>
        <translation>Bộ ghi này không nhận tệp firmware.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="118"/>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>Không thể dùng tệp firmware này cho bộ ghi này.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="199"/>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>Dữ liệu của bộ ghi được lưu tại %1</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="201"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="254"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="378"/>
        <source>Prepare Firmware Upgrade</source>
        <translation>Chuẩn bị nâng cấp firmware</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="215"/>
        <source>Upgrade done...</source>
        <translation>Đã nâng cấp xong...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="234"/>
        <source>The logger did not answer within %1 s.</source>
        <translation>Bộ ghi không phản hồi trong vòng %1 s.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="246"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="284"/>
        <source>Wait for Logger to reboot...</source>
        <translation>Đang chờ bộ ghi khởi động lại...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="257"/>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>Một bộ ghi khác đã được kết nối thay thế: không ghi gì vào bộ ghi đó.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="264"/>
        <source>Upload Firmware...</source>
        <translation>Đang tải firmware lên...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="293"/>
        <source>Reconfigure the logger...</source>
        <translation>Đang cấu hình lại bộ ghi...</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="297"/>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>Một bộ ghi khác đã được kết nối thay thế: không cấu hình gì.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="156"/>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="241"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="323"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="397"/>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="419"/>
        <source>The logger is not connected.</source>
        <translation>Bộ ghi chưa được kết nối.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="342"/>
        <source>The firmware file carries no version.</source>
        <translation>Tệp firmware không chứa thông tin phiên bản.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="350"/>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>Không thể tạo tên tệp cho bản sao an toàn từ số sê-ri của bộ ghi.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="371"/>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>Không thể lưu dữ liệu của bộ ghi vào %1: chưa ghi gì vào bộ ghi.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="382"/>
        <source>Upload Firmware</source>
        <translation>Tải firmware lên</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="387"/>
        <source>Reboot Logger</source>
        <translation>Khởi động lại bộ ghi</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="411"/>
        <source>The upgrade request could not be written to the logger.</source>
        <translation>Không thể ghi yêu cầu nâng cấp vào bộ ghi.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="450"/>
        <source>The clock command could not be written to the logger.</source>
        <translation>Không thể ghi lệnh đồng hồ vào bộ ghi.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="457"/>
        <source>The firmware could not be written to the logger.</source>
        <translation>Không thể ghi firmware vào bộ ghi.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="478"/>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>Bộ ghi khởi động lại mà không có firmware mới: không cấu hình gì.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="482"/>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>Không thể đọc bản sao an toàn: không cấu hình gì.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="523"/>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>Bộ ghi không chứa cấu hình đã được ghi.</translation>
    </message>
    <message>
        <location filename="../../calibration/cfirmwareupgrade.cpp" line="524"/>
        <source>The configuration could not be written to the logger.</source>
        <translation>Không thể ghi cấu hình vào bộ ghi.</translation>
    </message>
    <message>
        <location filename="../../calibration/firmwarelists.cpp" line="84"/>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>Danh sách firmware của máy chủ không nêu tệp firmware nào.</translation>
    </message>
    <message>
        <location filename="../../calibration/firmwarelists.cpp" line="103"/>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>Tệp firmware %1 trên máy chủ không dành cho bộ ghi này.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="98"/>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Nâng cấp firmware... %1 %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="160"/>
        <source>The file %1 does not exist.</source>
        <translation>Tệp %1 không tồn tại.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cfirmware.cpp" line="321"/>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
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
        <translation>thiếu dấu bắt đầu bản ghi &apos;:&apos;</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="125"/>
        <source>not a hexadecimal digit</source>
        <translation>không phải chữ số thập lục phân</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="130"/>
        <source>record too short</source>
        <translation>bản ghi quá ngắn</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="136"/>
        <source>record length does not match its byte count</source>
        <translation>độ dài bản ghi không khớp với số byte của nó</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="143"/>
        <source>record checksum wrong</source>
        <translation>tổng kiểm tra của bản ghi bị sai</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="265"/>
        <source>Firmware file, line %1: %2</source>
        <translation>Tệp firmware, dòng %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="271"/>
        <source>data after the end record</source>
        <translation>có dữ liệu sau bản ghi kết thúc</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="285"/>
        <source>extended address record without two data bytes</source>
        <translation>bản ghi địa chỉ mở rộng không có đủ hai byte dữ liệu</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="293"/>
        <source>Firmware file: the end record is missing</source>
        <translation>Tệp firmware: thiếu bản ghi kết thúc</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="297"/>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Tệp firmware: dòng cuối không phải bản ghi kết thúc %1</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="310"/>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Không thể mở tệp firmware %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="315"/>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Không thể đọc tệp firmware %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="328"/>
        <source>The firmware file %1 is too large</source>
        <translation>Tệp firmware %1 quá lớn</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="336"/>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Không thể ghi ảnh firmware %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="346"/>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>Ảnh firmware có %1 byte; bộ ghi này cần %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="354"/>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>Ảnh firmware bị hỏng (từ kiểm tra tại %1 bị sai)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="413"/>
        <source>This logger model takes no firmware image</source>
        <translation>Mẫu bộ ghi này không nhận ảnh firmware</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="422"/>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>Tệp firmware %1 quá lớn đối với bộ ghi này</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="434"/>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 không phải tệp firmware (*.hex, *.pmf)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareimage.cpp" line="439"/>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>Firmware dành cho phiên bản phần cứng %1; bộ ghi này có phiên bản phần cứng %2</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="43"/>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Ghi firmware vào bộ ghi thất bại: %1</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="60"/>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="98"/>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 không phải tệp dữ liệu của bộ ghi này</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="64"/>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>Firmware cho phiên bản phần cứng %1 không phù hợp với bộ ghi này (phiên bản phần cứng %2)</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="74"/>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>Ảnh firmware dành cho phiên bản phần cứng %1, không phải %2</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="79"/>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="107"/>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>Không thể thông báo cho bộ ghi về việc tải firmware lên</translation>
    </message>
    <message>
        <location filename="../../loggers/files/cfirmwareupload.cpp" line="113"/>
        <source>The logger was not told to take the new firmware</source>
        <translation>Bộ ghi chưa nhận được lệnh áp dụng firmware mới</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <location filename="../../dialogs/widgets/citaliantimezone.ui" line="14"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/citaliantimezone.ui" line="20"/>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Hãy chắc chắn chọn đúng múi giờ địa phương.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/citaliantimezone.ui" line="27"/>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Để thay đổi múi giờ, hãy vào &quot;Tùy chọn&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="14"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="20"/>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="28"/>
        <source>Current Value</source>
        <translation>Giá trị hiện tại</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="35"/>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="42"/>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="49"/>
        <source>Alarms</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="56"/>
        <source># Records</source>
        <translation># Bản ghi</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="63"/>
        <source>Date / Time</source>
        <translation>Ngày / Giờ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="70"/>
        <source>Battery</source>
        <translation>Pin</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="77"/>
        <source>Serial #</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="84"/>
        <source>Start / Stop</source>
        <translation>Bắt đầu / Dừng</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="93"/>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="154"/>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="116"/>
        <source>LCD Options</source>
        <translation>Tùy chọn LCD</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="124"/>
        <source>Show Alarms</source>
        <translation>Hiện cảnh báo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="131"/>
        <source>Alternate Temp./Hum.</source>
        <translation>Luân phiên n.độ/đ.ẩm</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="138"/>
        <source>Hum. big / Temp. small</source>
        <translation>Đ.ẩm lớn / N.độ nhỏ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="145"/>
        <source>Show Temp./30s</source>
        <translation>Hiện n.độ/30s</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="177"/>
        <source>PDF Ranges</source>
        <translation>Thang đo PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="185"/>
        <source>Full</source>
        <translation>Toàn dải</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="192"/>
        <source>Auto.</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/clcdmenu.ui" line="199"/>
        <source>Set Max / Min</source>
        <translation>Đặt max / min</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="422"/>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="427"/>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Không thể đọc mẫu PDF của bộ ghi %1: %2</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="453"/>
        <source>%1 is not a PDF file.</source>
        <translation>%1 không phải tệp PDF.</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="461"/>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>Mẫu PDF của bộ ghi %1 quá lớn: bộ ghi không thể định địa chỉ tất cả các trường của nó.</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="469"/>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>Mẫu PDF của bộ ghi %1 chứa ký tự chưa được thoát; không thể giữ nguyên kích thước.</translation>
    </message>
    <message>
        <location filename="../../loggers/models/loggerpdftemplate.cpp" line="438"/>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Không thể ghi mẫu PDF của bộ ghi %1: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="31"/>
        <source>The folder could not be created: %1</source>
        <translation>Không thể tạo thư mục: %1</translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="47"/>
        <source>No file name inside the home path could be formed.</source>
        <translation>Không thể tạo tên tệp nào trong thư mục chính.</translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="105"/>
        <source>Files have successfully been saved:</source>
        <translation>Đã lưu tệp thành công:</translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_files.cpp" line="140"/>
        <source>Not saved: </source>
        <translation>Chưa lưu: </translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_loop.cpp" line="173"/>
        <source>The logger&apos;s data file cannot be read: </source>
        <translation>Không thể đọc tệp dữ liệu của bộ ghi: </translation>
    </message>
    <message>
        <location filename="../../app/widgets/cmainapp_loop.cpp" line="377"/>
        <source>Reload Logger: </source>
        <translation>Tải lại bộ ghi: </translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <location filename="../../dialogs/widgets/cmessage.ui" line="14"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cmessage.ui" line="29"/>
        <source>TextLabel</source>
        <translation>Nhãn</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="20"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="26"/>
        <source>No Password</source>
        <translation>Không mật khẩu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="33"/>
        <source>Set Password</source>
        <translation>Đặt mật khẩu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="40"/>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="48"/>
        <source>Enter new Password</source>
        <translation>Nhập mật khẩu mới</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.ui" line="94"/>
        <source>Enter new Password again</source>
        <translation>Nhập lại mật khẩu mới</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.cpp" line="70"/>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>Bộ ghi không thể lưu mật khẩu này: hãy dùng ký tự Latin-1 khác ÿ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpass.cpp" line="89"/>
        <source>Maximum password length: 16 characters</source>
        <translation>Độ dài mật khẩu tối đa: 16 ký tự</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <location filename="../../dialogs/widgets/cpassask.ui" line="14"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpassask.ui" line="29"/>
        <source>This logger / file is password protected.</source>
        <translation>Bộ ghi / tệp này được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/cpassask.ui" line="38"/>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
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
        <translation>CẢNH BÁO</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_graph.cpp" line="206"/>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Giờ/Ngày (dd/mm/yy)</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_graph.cpp" line="209"/>
        <source>#Readings</source>
        <translation>#Số đo</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_graph.cpp" line="212"/>
        <source>Notes:</source>
        <translation>Ghi chú:</translation>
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
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="55"/>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: %1 &quot;%2&quot; chứa &quot;%3&quot;, bộ ghi sẽ hiểu nhầm đó là một trường của chính nó.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="99"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="479"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="627"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="817"/>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không thể thay thế %1.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="102"/>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không phải bộ ghi p1Lcd.</translation>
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
        <translation>Tên thiết bị:</translation>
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
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="127"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="687"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="45"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="84"/>
        <location filename="../../pdf/productionrows.cpp" line="43"/>
        <source>Single use Int.Temp.</source>
        <translation>N.độ trong, dùng một lần</translation>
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
        <translation>Số sê-ri:</translation>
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
        <translation>Múi giờ</translation>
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
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="133"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="330"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="489"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="50"/>
        <location filename="../../pdf/dualchannelrows.h" line="64"/>
        <location filename="../../pdf/productionrows.cpp" line="80"/>
        <source>Software Version:</source>
        <translation>Phiên bản phần mềm:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="138"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="337"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="53"/>
        <location filename="../../pdf/dualchannelrows.h" line="71"/>
        <source>Conf. Trip Dur.:</source>
        <translation>T.lượng chuyến c.hình:</translation>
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
        <translation>Đơn vị nhiệt độ:</translation>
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
        <translation>Dải nhiệt độ:</translation>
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
        <translation>Chu kỳ lấy mẫu:</translation>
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
        <translation>Trễ khởi động:</translation>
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
        <translation>Chưa đặt tham số</translation>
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
        <translation>Thời gian bắt đầu:</translation>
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
        <translation>Thời gian dừng:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="166"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="357"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="73"/>
        <location filename="../../pdf/dualchannelrows.h" line="88"/>
        <source>Configured by:</source>
        <translation>Người cấu hình:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="167"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="358"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="74"/>
        <location filename="../../pdf/dualchannelrows.h" line="89"/>
        <source>Configured on:</source>
        <translation>Ngày cấu hình:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="205"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="504"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="656"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="865"/>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / Thống kê</translation>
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
        <translation>Mô tả:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="218"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="433"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="877"/>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: thư viện PDF không thể bắt đầu tài liệu.</translation>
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
        <translation>Thông số kỹ thuật &amp; cấu hình</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="227"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="451"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="212"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="244"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="269"/>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (thời gian trên / dưới ngưỡng cảnh báo)</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="240"/>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>p1Lcd này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="242"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="301"/>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>p1Lcd này, với độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Pemto.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="261"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="468"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="895"/>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không thể lưu %1.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="708"/>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>p1Ri này, với độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Pemto.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="711"/>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>p1HT này có độ chính xác +/-0.2°C từ -40°C đến +125°C (-40°F đến +257°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="713"/>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>p1Ri này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="777"/>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>p1RiH này có độ chính xác độ ẩm tương đối điển hình 1.8 %RH từ 0 đến 100%RH, thời gian đáp ứng (T63%) 4s và độ phân giải 0.01 %RH.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="820"/>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không phải bộ ghi Tuvo.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_production.cpp" line="84"/>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>p1Lcd này, với độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được thử nghiệm trong buồng môi trường của Pemto.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_production.cpp" line="100"/>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Quy trình xử lý nhiệt bất hoạt virus Pemto    Tệp được tạo:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_production.cpp" line="124"/>
        <source>Quality Report                 File Created at:</source>
        <translation>Báo cáo chất lượng                 Tệp được tạo lúc:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="839"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="51"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="55"/>
        <location filename="../../pdf/dualchannelrows.h" line="65"/>
        <location filename="../../pdf/productionrows.cpp" line="81"/>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="840"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="55"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="56"/>
        <location filename="../../pdf/dualchannelrows.h" line="67"/>
        <location filename="../../pdf/dualchannelrows.h" line="69"/>
        <location filename="../../pdf/productionrows.cpp" line="82"/>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="59"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="61"/>
        <location filename="../../pdf/dualchannelrows.h" line="75"/>
        <location filename="../../pdf/productionrows.cpp" line="85"/>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="60"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="62"/>
        <location filename="../../pdf/dualchannelrows.h" line="76"/>
        <location filename="../../pdf/productionrows.cpp" line="86"/>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="105"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="93"/>
        <location filename="../../pdf/dualchannelrows.h" line="139"/>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ cao nhất:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="105"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="93"/>
        <location filename="../../pdf/dualchannelrows.h" line="139"/>
        <location filename="../../pdf/dualchannelrows.h" line="162"/>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="107"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="94"/>
        <location filename="../../pdf/dualchannelrows.h" line="140"/>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ thấp nhất:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="107"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="94"/>
        <location filename="../../pdf/dualchannelrows.h" line="140"/>
        <location filename="../../pdf/dualchannelrows.h" line="163"/>
        <source>Trip Duration:</source>
        <translation>Thời lượng chuyến:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="108"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="96"/>
        <location filename="../../pdf/dualchannelrows.h" line="141"/>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="108"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="96"/>
        <location filename="../../pdf/dualchannelrows.h" line="141"/>
        <location filename="../../pdf/dualchannelrows.h" line="164"/>
        <source>Time within Spec:</source>
        <translation>Thời gian trong giới hạn:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="109"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="98"/>
        <location filename="../../pdf/dualchannelrows.h" line="142"/>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ động học TB:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="109"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="98"/>
        <location filename="../../pdf/dualchannelrows.h" line="142"/>
        <location filename="../../pdf/dualchannelrows.h" line="165"/>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="110"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="99"/>
        <location filename="../../pdf/dualchannelrows.h" line="152"/>
        <location filename="../../pdf/dualchannelrows.h" line="165"/>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang hoạt động:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="110"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="125"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="99"/>
        <location filename="../../pdf/dualchannelrows.h" line="152"/>
        <location filename="../../pdf/dualchannelrows.h" line="166"/>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="111"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="125"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="100"/>
        <location filename="../../pdf/dualchannelrows.h" line="153"/>
        <location filename="../../pdf/dualchannelrows.h" line="166"/>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="111"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="126"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="100"/>
        <location filename="../../pdf/dualchannelrows.h" line="153"/>
        <location filename="../../pdf/dualchannelrows.h" line="167"/>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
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
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="158"/>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Thiết bị chuẩn được sử dụng có liên kết chuẩn tới National Institute of Standards and Technology. Thiết bị:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="160"/>
        <source>Statement of accuracy: </source>
        <translation>Xác nhận độ chính xác: </translation>
    </message>
    <message>
        <location filename="../../loggers/files/cpdftemplate.cpp" line="84"/>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="214"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="247"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="272"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="204"/>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Tóm tắt / Thống kê         Tệp được tạo lúc:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcd.cpp" line="228"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="308"/>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>p1Lcd này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="535"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="62"/>
        <location filename="../../pdf/productionrows.cpp" line="33"/>
        <source>Multi-use Temp/Hum</source>
        <translation>N.độ/Đ.ẩm, dùng nhiều lần</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="538"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="65"/>
        <location filename="../../pdf/productionrows.cpp" line="34"/>
        <source>Multi-use Ext.Temp.</source>
        <translation>N.độ ngoài, dùng nhiều lần</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="540"/>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="685"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="67"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="82"/>
        <location filename="../../pdf/productionrows.cpp" line="35"/>
        <location filename="../../pdf/productionrows.cpp" line="41"/>
        <source>Multi-use Int.Temp.</source>
        <translation>N.độ trong, dùng nhiều lần</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="113"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="162"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="137"/>
        <source>Humidity %R.H.</source>
        <translation>Độ ẩm %R.H.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="117"/>
        <source>Light (Lux)</source>
        <translation>Ánh sáng (Lux)</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="590"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="585"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="265"/>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>p1Lcd này có độ chính xác ±2.0%RH từ 0%RH đến 90%RH.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="561"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="532"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="266"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="275"/>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>p1Lcd này có độ chính xác ±0.3°C từ -40°C đến +80°C.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="444"/>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: thư viện PDF không thể thêm trang.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="482"/>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không phải bộ ghi p1LcdRi.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="557"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="563"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="269"/>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>p1Lcd này có độ chính xác ±0.2°C từ -40°C đến +80°C và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="560"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="567"/>
        <location filename="../../pdf/cpdf_summaryp1lcdri.cpp" line="273"/>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>p1Lcd này có độ chính xác ±0.3°C từ -40°C đến +130°C.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="571"/>
        <source>Hum. Range:</source>
        <translation>Dải độ ẩm:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="587"/>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>p1Lcd này, với độ chính xác +/-0.2°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Pemto.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="630"/>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>Chưa ghi mẫu PDF của bộ ghi: không phải bộ ghi p1Ri.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="683"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="80"/>
        <location filename="../../pdf/productionrows.cpp" line="39"/>
        <source>Multi-use High Temp.</source>
        <translation>N.độ cao, dùng nhiều lần</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="685"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="82"/>
        <location filename="../../pdf/productionrows.cpp" line="41"/>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>N.độ/Đ.ẩm trong, dùng nhiều lần</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="158"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="133"/>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="160"/>
        <location filename="../../pdf/cpdf_templategraph.cpp" line="135"/>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="739"/>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="289"/>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>p1Ri này có độ chính xác nhiệt độ điển hình +/-0.2°C từ -40°C đến +80°C (-40°F đến +176°F), thời gian đáp ứng (T63%) 2s và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="293"/>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>p1Ri này có độ chính xác +/-0.3°C từ -40°C đến +80°C (+/-0.6°F từ -40°F đến +176°F) và độ phân giải 0.01°C (°F).</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summaryp1ri.cpp" line="305"/>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>p1Lcd này có độ chính xác độ ẩm tương đối điển hình 1.8 %RH từ 0 đến 100%RH, thời gian đáp ứng (T63%) 4s và độ phân giải 0.01 %RH.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="834"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="50"/>
        <source>Multi-use Smart Logger</source>
        <translation>Bộ ghi thông minh dùng nhiều lần</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="103"/>
        <location filename="../../pdf/reportrows.cpp" line="448"/>
        <source>Sensor Serial:</source>
        <translation>Số sê-ri cảm biến:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="862"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="107"/>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="884"/>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="200"/>
        <source>Alarm Status/Statistics</source>
        <translation>Trạng thái cảnh báo/Thống kê</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_summarytuvo.cpp" line="229"/>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Rilo này, với độ chính xác +/-0.5°C từ -40°C đến -10°C, +/-0.3°C từ -10°C đến 80°C (+/-0.9°F từ -40°F đến 14°F, +/-0.6°F từ 14°F đến 176°F) và độ phân giải 0.01°C (°F), đã được hiệu chuẩn nhiệt độ trong buồng hiệu chuẩn của Calvirex Recorders.</translation>
    </message>
    <message>
        <location filename="../../pdf/dualchannelrows.h" line="162"/>
        <source>Maximum Humidity:</source>
        <translation>Độ ẩm cao nhất:</translation>
    </message>
    <message>
        <location filename="../../pdf/dualchannelrows.h" line="163"/>
        <source>Minimum Humidity:</source>
        <translation>Độ ẩm thấp nhất:</translation>
    </message>
    <message>
        <location filename="../../pdf/dualchannelrows.h" line="164"/>
        <source>Average Humidity:</source>
        <translation>Độ ẩm trung bình:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="335"/>
        <location filename="../../pdf/productionrows.cpp" line="57"/>
        <source>Multiple</source>
        <translation>Nhiều lần</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="63"/>
        <source>DST</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="71"/>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="73"/>
        <source>In start delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="75"/>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="77"/>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="85"/>
        <location filename="../../pdf/reportrows.cpp" line="98"/>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="87"/>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="98"/>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="100"/>
        <source>Memory full</source>
        <translation>Bộ nhớ đầy</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="102"/>
        <source>#Records reached</source>
        <translation>Đạt #bản ghi</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="104"/>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="106"/>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="124"/>
        <source>Calibration due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="160"/>
        <source>Hum.</source>
        <translation>Đ.ẩm</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="160"/>
        <source>Temp.</source>
        <translation>N.độ</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="162"/>
        <location filename="../../pdf/reportrows.cpp" line="164"/>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="162"/>
        <location filename="../../pdf/reportrows.cpp" line="164"/>
        <source>Consecutive</source>
        <translation>Liên tục</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="163"/>
        <location filename="../../pdf/reportrows.cpp" line="164"/>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="163"/>
        <location filename="../../pdf/reportrows.cpp" line="165"/>
        <source>Out of Spec.</source>
        <translation>Ngoài giới hạn</translation>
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
        <translation>chưa đặt</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="417"/>
        <location filename="../../pdf/reportrows.cpp" line="432"/>
        <source>Elapsed</source>
        <translation>Đã trôi qua</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="417"/>
        <location filename="../../pdf/reportrows.cpp" line="433"/>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="449"/>
        <location filename="../../pdf/reportrows.cpp" line="461"/>
        <source>File Created at:</source>
        <translation>Tệp được tạo lúc:</translation>
    </message>
    <message>
        <location filename="../../pdf/reportrows.cpp" line="511"/>
        <source>File Created by:</source>
        <translation>Tệp được tạo bởi:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="254"/>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Không có bộ ghi nào được chọn là bộ ghi p1LcdRi có dữ liệu ghi.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="256"/>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>Chu kỳ ghi của bộ ghi tham chiếu là 0 s, nên chu trình không có bước nào.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="258"/>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Với chu kỳ ghi của bộ ghi tham chiếu, chu trình có hơn %1 bước: các bản ghi cách nhau quá xa.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="458"/>
        <source>The PDF library could not begin the report.</source>
        <translation>Thư viện PDF không thể bắt đầu báo cáo.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="467"/>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Báo cáo này được tạo từ bộ dữ liệu thô sau:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="491"/>
        <source>Cycle start:</source>
        <translation>Bắt đầu chu trình:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="492"/>
        <source>Cycle end:</source>
        <translation>Kết thúc chu trình:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="493"/>
        <source>Duration cycle:</source>
        <translation>Thời lượng chu trình:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="494"/>
        <source># Loggers:</source>
        <translation># Bộ ghi:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="506"/>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Cao nhất:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="512"/>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Thấp nhất:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="526"/>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Thiết bị chuẩn được sử dụng có liên kết chuẩn tới National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="559"/>
        <source>Hot &amp; Cold spots</source>
        <translation>Điểm nóng &amp; điểm lạnh</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="581"/>
        <source>High &amp; Low spots</source>
        <translation>Điểm cao &amp; điểm thấp</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="675"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="723"/>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Đã hủy: không ghi báo cáo nào, các tệp có sẵn được giữ nguyên.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="680"/>
        <source>The report could not be saved as %1.</source>
        <translation>Không thể lưu báo cáo thành %1.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="697"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="735"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="762"/>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="829"/>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Không thể ghi tệp dữ liệu thô %1: %2</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_multiselection.cpp" line="820"/>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>Tệp dữ liệu thô đã bị hủy; %1 được giữ nguyên.</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_table.cpp" line="32"/>
        <source>Internal:</source>
        <translation>Bên trong:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_table.cpp" line="36"/>
        <source>External:</source>
        <translation>Bên ngoài:</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="191"/>
        <location filename="../../presentation/widgets/cplot.cpp" line="214"/>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="192"/>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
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
        <translation>Độ ẩm trong (%RH)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="223"/>
        <source>Internal Light (Lux)</source>
        <translation>Ánh sáng trong (Lux)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="233"/>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="119"/>
        <location filename="../../presentation/widgets/cplot.cpp" line="270"/>
        <source>Date &amp; Time</source>
        <translation>Ngày &amp; giờ</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="410"/>
        <source>External Temperature (°C)</source>
        <translation>Nhiệt độ ngoài (°C)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="410"/>
        <source>Temperature (°C)</source>
        <translation>Nhiệt độ (°C)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="414"/>
        <location filename="../../presentation/widgets/cplot.cpp" line="420"/>
        <source>Humidity (%RH)</source>
        <translation>Độ ẩm (%RH)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="416"/>
        <source>Light (Lux)</source>
        <translation>Ánh sáng (Lux)</translation>
    </message>
    <message>
        <location filename="../../presentation/widgets/cplot.cpp" line="418"/>
        <source>Ambient Temperature (°C)</source>
        <translation>Nhiệt độ môi trường (°C)</translation>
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
        <translation>Chưa cấu hình máy chủ nào.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="174"/>
        <location filename="../../app/server/cserverlink.cpp" line="192"/>
        <source>The address is not on the server.</source>
        <translation>Địa chỉ này không có trên máy chủ.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="267"/>
        <source>The query could not be enciphered.</source>
        <translation>Không thể mã hóa truy vấn.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="292"/>
        <location filename="../../app/server/cserverlink.cpp" line="640"/>
        <source>Upgrade information not found on the server:</source>
        <translation>Không tìm thấy thông tin nâng cấp trên máy chủ:</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="294"/>
        <location filename="../../app/server/cserverlink.cpp" line="318"/>
        <source>Server request failed: %1</source>
        <translation>Yêu cầu tới máy chủ thất bại: %1</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="467"/>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>Đã tải xuống hệ số hiệu chuẩn mới, các hệ số này sẽ được chuyển vào Rilo trong lần cấu hình tiếp theo.
</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="468"/>
        <source>The new calibration date is: %1
</source>
        <translation>Ngày hiệu chuẩn mới là: %1
</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="469"/>
        <source>The due calibration date is: %1</source>
        <translation>Hạn hiệu chuẩn là: %1</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="507"/>
        <source>Calibration file not found on the server.</source>
        <translation>Không tìm thấy tệp hiệu chuẩn trên máy chủ.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="516"/>
        <source>The calibration file from the server is too large.</source>
        <translation>Tệp hiệu chuẩn từ máy chủ quá lớn.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="546"/>
        <source>The file from the server is too large: not saved.</source>
        <translation>Tệp từ máy chủ quá lớn: chưa lưu.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="551"/>
        <source>The server sent a page instead of a file: not saved.</source>
        <translation>Máy chủ đã gửi một trang web thay vì tệp: chưa lưu.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="650"/>
        <source>This new version is available: </source>
        <translation>Đã có phiên bản mới: </translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="650"/>
        <source>Do you want this upgrade ?</source>
        <translation>Bạn có muốn nâng cấp không?</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="656"/>
        <source>The download page could not be opened.</source>
        <translation>Không thể mở trang tải xuống.</translation>
    </message>
    <message>
        <location filename="../../app/server/cserverlink.cpp" line="660"/>
        <source>This application is up to date: </source>
        <translation>Ứng dụng này đã là bản mới nhất: </translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="32"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="60"/>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="66"/>
        <source>Defaults Settings</source>
        <translation>Cài đặt mặc định</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="84"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="2119"/>
        <source>Home Path</source>
        <translation>Thư mục chính</translation>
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
        <translation>Tạo thư mục con theo:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="124"/>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="131"/>
        <source>Date (yyyymmdd)</source>
        <translation>Ngày (yyyymmdd)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="138"/>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="145"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="152"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1094"/>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="159"/>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Đặt tên tệp sau dấu phân cách &apos;|&apos;</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="166"/>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="195"/>
        <source>Language:</source>
        <translation>Ngôn ngữ:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="215"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Giờ miền Đông - Ontario &amp;amp; Quebec - hầu hết các địa điểm&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="222"/>
        <source>Current Time at specified location:</source>
        <translation>Giờ hiện tại tại địa điểm đã chọn:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="229"/>
        <source>Temperature Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="252"/>
        <source>Excel CSV Separator:</source>
        <translation>Dấu phân cách CSV Excel:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="268"/>
        <source>Excel Decimal:</source>
        <translation>Dấu thập phân Excel:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="281"/>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Năng lượng hoạt hóa MKT (kJ/mol):</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="310"/>
        <source>Start Button Delay (sec.)</source>
        <translation>Trễ nút khởi động (giây)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="320"/>
        <source>Sound Enable</source>
        <translation>Bật âm thanh</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="327"/>
        <source>Auto. Upgrade Disable</source>
        <translation>Tắt tự động nâng cấp</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="336"/>
        <source>Template Button Module</source>
        <translation>Mô-đun nút mẫu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="343"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="2319"/>
        <source>Profiles</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="350"/>
        <source>Calibration Update Module</source>
        <translation>Mô-đun cập nhật hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="357"/>
        <source>Calibration Date Update Module</source>
        <translation>Mô-đun cập nhật ngày h.chuẩn</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="364"/>
        <source>User Offset Module</source>
        <translation>Mô-đun bù người dùng</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="371"/>
        <source>WYN mode</source>
        <translation>Chế độ WYN</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="378"/>
        <source>21CFR part 11</source>
        <translation>21CFR phần 11</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="385"/>
        <source>User Maintenance Mode</source>
        <translation>Chế độ bảo trì người dùng</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="397"/>
        <source>On Logger Detection</source>
        <translation>Khi phát hiện bộ ghi</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="403"/>
        <source>Set Tab</source>
        <translation>Chọn thẻ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="420"/>
        <source>Add date and time to file name.</source>
        <translation>Thêm ngày và giờ vào tên tệp.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="437"/>
        <source>Save PMD</source>
        <translation>Lưu PMD</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="444"/>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="451"/>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="458"/>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="465"/>
        <source>Open PDF</source>
        <translation>Mở PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="472"/>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="482"/>
        <source>Logger</source>
        <translation>Bộ ghi</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="497"/>
        <source>Auto Reload</source>
        <translation>Tự động tải lại</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="504"/>
        <source>Beep Button</source>
        <translation>Bíp khi bấm nút</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="511"/>
        <source>Beep Alarm</source>
        <translation>Bíp khi cảnh báo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="518"/>
        <source>Double Check</source>
        <translation>Kiểm tra kép</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="555"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="176"/>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="561"/>
        <source>Color / Width / Themes</source>
        <translation>Màu / Độ dày / Chủ đề</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="569"/>
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="604"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1434"/>
        <source>Curve</source>
        <translation>Đường cong</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="655"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1485"/>
        <source>Curve #2</source>
        <translation>Đường cong #2</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="706"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1536"/>
        <source>Very high alarm</source>
        <translation>Cảnh báo rất cao</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="757"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1587"/>
        <source>High alarm</source>
        <translation>Cảnh báo cao</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="808"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1638"/>
        <source>Low alarm</source>
        <translation>Cảnh báo thấp</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="859"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1689"/>
        <source>Very low alarm</source>
        <translation>Cảnh báo rất thấp</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="910"/>
        <source>Text</source>
        <translation>Chữ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="964"/>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1015"/>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1050"/>
        <source>Zoom fit to screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1057"/>
        <source>Show Title</source>
        <translation>Hiện tiêu đề</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1064"/>
        <source>Show Statistics</source>
        <translation>Hiện thống kê</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1071"/>
        <source>Show Statistics Table</source>
        <translation>Hiện bảng thống kê</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1080"/>
        <source>Show legends</source>
        <translation>Hiện chú giải</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1087"/>
        <source>Serial Number (multi-link)</source>
        <translation>Số sê-ri (đa liên kết)</translation>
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
        <translation>Kiểu đường</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1216"/>
        <source>Style Filled</source>
        <translation>Kiểu tô màu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1245"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="176"/>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1251"/>
        <source>Data Options:</source>
        <translation>Tùy chọn dữ liệu:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1257"/>
        <source>Add Specifications</source>
        <translation>Thêm thông số kỹ thuật</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1264"/>
        <source>Add Alarms</source>
        <translation>Thêm cảnh báo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1271"/>
        <source>Add Statistics</source>
        <translation>Thêm thống kê</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1278"/>
        <source>Add Data</source>
        <translation>Thêm dữ liệu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1310"/>
        <source>Colors Off</source>
        <translation>Không màu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1342"/>
        <source>Colored text</source>
        <translation>Chữ có màu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1374"/>
        <source>Colored background</source>
        <translation>Nền có màu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1391"/>
        <source>Multi-link sync. on date and time</source>
        <translation>Đồng bộ đa liên kết theo ngày giờ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1398"/>
        <source>Multi-link sync. from first record</source>
        <translation>Đồng bộ đa liên kết từ bản ghi đầu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1422"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1428"/>
        <source>PDF Color / Width</source>
        <translation>Màu / Độ dày PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1742"/>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1767"/>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Thang đo X &amp;&amp; Y của PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1777"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="510"/>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1783"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1920"/>
        <source>Manual Range</source>
        <translation>Thang đo thủ công</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1790"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1927"/>
        <source>Get Range from Graph</source>
        <translation>Lấy thang đo từ đồ thị</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1797"/>
        <location filename="../../dialogs/widgets/csettings.ui" line="1934"/>
        <source>X Start</source>
        <translation>X bắt đầu</translation>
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
        <translation>X kết thúc</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1849"/>
        <source>Y Max (°C)</source>
        <translation>Y max (°C)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1881"/>
        <source>Y Min (°C)</source>
        <translation>Y min (°C)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1914"/>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="1986"/>
        <source>Y Max (%R.H.)</source>
        <translation>Y max (%R.H.)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2018"/>
        <source>Y Min (%R.H.)</source>
        <translation>Y min (%R.H.)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2057"/>
        <source>PDF Options.</source>
        <translation>Tùy chọn PDF.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2063"/>
        <source>Add data into the PDF generated by this application</source>
        <translation>Thêm dữ liệu vào PDF do ứng dụng này tạo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2070"/>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Thêm MKT vào báo cáo đa lựa chọn</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2077"/>
        <source>Open PDF when created</source>
        <translation>Mở PDF sau khi tạo</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2101"/>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2107"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2142"/>
        <source>Raw Data Mode</source>
        <translation>Chế độ dữ liệu thô</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2149"/>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T trong=đã hiệu chỉnh / T ngoài=thô</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2156"/>
        <source>Force LCD ON</source>
        <translation>Buộc bật LCD</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2163"/>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Hiệu chuẩn trước hiệu chỉnh (lưu tệp hiệu chuẩn vào đường dẫn vMD)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2187"/>
        <source>User / Admin</source>
        <translation>Người dùng / Quản trị</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2193"/>
        <source>User / Admin settings path</source>
        <translation>Đường dẫn cài đặt Người dùng / Quản trị</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2199"/>
        <source>Local machine</source>
        <translation>Máy cục bộ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2206"/>
        <source>Remote path</source>
        <translation>Đường dẫn từ xa</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2213"/>
        <source>Path:</source>
        <translation>Đường dẫn:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2247"/>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2253"/>
        <source>CalCert Server address</source>
        <translation>Địa chỉ máy chủ CalCert</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2269"/>
        <source>CalCert FTP user name</source>
        <translation>Tên người dùng FTP CalCert</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2285"/>
        <source>CalCert FTP password</source>
        <translation>Mật khẩu FTP CalCert</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2325"/>
        <source>Profiles Edit</source>
        <translation>Sửa hồ sơ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2347"/>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2379"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2393"/>
        <source>Template file:</source>
        <translation>Tệp mẫu:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2412"/>
        <source>Export All</source>
        <translation>Xuất tất cả</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.ui" line="2419"/>
        <source>Import All</source>
        <translation>Nhập tất cả</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="70"/>
        <source>The file is larger than 1 MiB.</source>
        <translation>Tệp lớn hơn 1 MiB.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="74"/>
        <source>The file holds no valid JSON: %1.</source>
        <translation>Tệp không chứa JSON hợp lệ: %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="76"/>
        <source>The file holds no list of profiles.</source>
        <translation>Tệp không chứa danh sách hồ sơ.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="79"/>
        <source>The file holds more than %1 profiles.</source>
        <translation>Tệp chứa hơn %1 hồ sơ.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="88"/>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Hồ sơ %1: &quot;%2&quot; không phải là văn bản.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="92"/>
        <source>Profile %1: the ID must be at most %2 printable characters.</source>
        <translation>Hồ sơ %1: ID chỉ được có tối đa %2 ký tự in được.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="106"/>
        <location filename="../../mainwindow/profileexchange.cpp" line="113"/>
        <source>The file cannot be read: %1</source>
        <translation>Không thể đọc tệp: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/profileexchange.cpp" line="126"/>
        <source>The file cannot be written: %1</source>
        <translation>Không thể ghi tệp: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="56"/>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="63"/>
        <source>Location:</source>
        <translation>Địa điểm:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="67"/>
        <source>Daylight time</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsrules.cpp" line="74"/>
        <source>Current Time at specified location: </source>
        <translation>Giờ hiện tại tại địa điểm đã chọn: </translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="176"/>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="178"/>
        <source>White</source>
        <translation>Trắng</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="178"/>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="178"/>
        <source>Dark</source>
        <translation>Tối</translation>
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
        <translation>Tab</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="184"/>
        <source>Space</source>
        <translation>Dấu cách</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="511"/>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="733"/>
        <source>%1 Home Path</source>
        <translation>%1 Thư mục chính</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="761"/>
        <source>Please, restart the application.</source>
        <translation>Vui lòng khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1049"/>
        <source>%1 Calibration Path</source>
        <translation>%1 Đường dẫn hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1093"/>
        <source>%1 User / Admin Path</source>
        <translation>%1 Đường dẫn Người dùng / Quản trị</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1103"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1124"/>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Thư mục này không thể chứa dữ liệu quản lý người dùng: %1</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1257"/>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1296"/>
        <source>Save Profiles</source>
        <translation>Lưu hồ sơ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1296"/>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1308"/>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Tệp JSON (*.json);;Tất cả các tệp (*)</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1301"/>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>Chưa xuất được hồ sơ sang %1.
%2</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1308"/>
        <source>Open Profiles</source>
        <translation>Mở hồ sơ</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/csettings.cpp" line="1315"/>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>Chưa nhập được hồ sơ từ %1; danh sách không thay đổi.
%2</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <location filename="../../app/settings/cfile_export.cpp" line="84"/>
        <location filename="../../presentation/reporttable.cpp" line="115"/>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="67"/>
        <location filename="../../presentation/reporttable.cpp" line="80"/>
        <location filename="../../presentation/reporttable.cpp" line="97"/>
        <location filename="../../presentation/reporttable.cpp" line="100"/>
        <location filename="../../presentation/reporttable.cpp" line="102"/>
        <source>Internal T.°C</source>
        <translation>N.độ trong °C</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="80"/>
        <location filename="../../presentation/reporttable.cpp" line="99"/>
        <location filename="../../presentation/reporttable.cpp" line="102"/>
        <source>External T.°C</source>
        <translation>N.độ ngoài °C</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="82"/>
        <location filename="../../presentation/reporttable.cpp" line="97"/>
        <source>Internal R.H.%</source>
        <translation>Đ.ẩm tương đối trong %</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="84"/>
        <source>Internal Lux</source>
        <translation>Lux trong</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="99"/>
        <source>Ambient T.°C</source>
        <translation>N.độ môi trường °C</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="115"/>
        <source>Elapsed</source>
        <translation>Đã trôi qua</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttable.cpp" line="162"/>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="10"/>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="99"/>
        <source>Extra High Alarm:</source>
        <translation>Cảnh báo rất cao:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="100"/>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo rất cao:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="101"/>
        <source>Extra High Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo rất cao:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="102"/>
        <source>Extra High Out of Specification:</source>
        <translation>Ngoài giới hạn rất cao:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="103"/>
        <source>High Alarm:</source>
        <translation>Cảnh báo cao:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="104"/>
        <source>High Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo cao:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="105"/>
        <source>High Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo cao:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="106"/>
        <source>High Out of Specification:</source>
        <translation>Ngoài giới hạn cao:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="107"/>
        <source>Low Alarm:</source>
        <translation>Cảnh báo thấp:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="108"/>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo thấp:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="109"/>
        <source>Low Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo thấp:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="110"/>
        <source>Low Out of Specification:</source>
        <translation>Ngoài giới hạn thấp:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="111"/>
        <source>Extra Low Alarm:</source>
        <translation>Cảnh báo rất thấp:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="112"/>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo rất thấp:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="113"/>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo rất thấp:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="114"/>
        <source>Extra Low Out of Specification:</source>
        <translation>Ngoài giới hạn rất thấp:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablealarms.cpp" line="222"/>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (thời gian trên / dưới ngưỡng cảnh báo)</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="141"/>
        <source>Parameter not set</source>
        <translation>Chưa đặt tham số</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="158"/>
        <source>Multiple:</source>
        <translation>Nhiều lần:</translation>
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
        <translation>Đơn vị độ ẩm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="208"/>
        <source>Hum. Range:</source>
        <translation>Dải độ ẩm:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="210"/>
        <source>Lux Unit:</source>
        <translation>Đơn vị lux:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="211"/>
        <source>Light Range:</source>
        <translation>Dải ánh sáng:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="218"/>
        <source>Device Name:</source>
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="219"/>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="220"/>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="221"/>
        <source>Firmware Version:</source>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="222"/>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="223"/>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="224"/>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="225"/>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="226"/>
        <source>Temp. Range:</source>
        <translation>Dải nhiệt độ:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="227"/>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="228"/>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="229"/>
        <source>Sampling Rate:</source>
        <translation>Chu kỳ lấy mẫu:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="230"/>
        <source>Start Delay:</source>
        <translation>Trễ khởi động:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="231"/>
        <source>Start Time:</source>
        <translation>Thời gian bắt đầu:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="232"/>
        <source>Stop Time:</source>
        <translation>Thời gian dừng:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="233"/>
        <source>Recording Duration:</source>
        <translation>Thời lượng ghi:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="234"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="48"/>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttableconfig.cpp" line="268"/>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số kỹ thuật &amp; cấu hình</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttabledata.cpp" line="495"/>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="145"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="31"/>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ cao nhất:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="146"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="32"/>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ thấp nhất:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="147"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="33"/>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablestatistics.cpp" line="148"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="34"/>
        <source>Mean Kinetic Temperature:</source>
        <translation>Nhiệt độ động học trung bình:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="35"/>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang hoạt động:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="36"/>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="37"/>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="38"/>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="39"/>
        <source>Trip Duration:</source>
        <translation>Thời lượng chuyến:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="40"/>
        <source>Time within Specifications:</source>
        <translation>Thời gian trong giới hạn:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="41"/>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="42"/>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="43"/>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="44"/>
        <source>Downloaded at:</source>
        <translation>Tải xuống lúc:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="45"/>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="46"/>
        <source>Sensor Serial:</source>
        <translation>Số sê-ri cảm biến:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="47"/>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="49"/>
        <source>Odometer:</source>
        <translation>Bộ đếm sử dụng:</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="107"/>
        <location filename="../../presentation/reporttablesummary.cpp" line="113"/>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="107"/>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="107"/>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="112"/>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="114"/>
        <source>Memory full</source>
        <translation>Bộ nhớ đầy</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="115"/>
        <source>#Records reached</source>
        <translation>Đạt #bản ghi</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="116"/>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="117"/>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="122"/>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="122"/>
        <source>In start delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="122"/>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="123"/>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <location filename="../../presentation/reporttablesummary.cpp" line="250"/>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / Thống kê</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="14"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="22"/>
        <source>TextLabel</source>
        <translation>Nhãn</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="32"/>
        <source>Text:</source>
        <translation>Chữ:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.ui" line="45"/>
        <source>Picture:</source>
        <translation>Hình ảnh:</translation>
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
        <translation>Mẫu:</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.cpp" line="44"/>
        <source>Template #%1</source>
        <translation>Mẫu #%1</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.cpp" line="57"/>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <location filename="../../dialogs/widgets/ctemplatebutton.cpp" line="82"/>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="14"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="22"/>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Mật khẩu mới cho quản lý người dùng.
Nhập mật khẩu cũ và nhập mật khẩu mới hai lần.</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="39"/>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="68"/>
        <source>Old Password:</source>
        <translation>Mật khẩu cũ:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="94"/>
        <location filename="../../useradmin/widgets/cuseradminnewpass.ui" line="120"/>
        <source>New Password:</source>
        <translation>Mật khẩu mới:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="14"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="25"/>
        <source>User Admin Login</source>
        <translation>Đăng nhập quản lý người dùng</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="41"/>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="57"/>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="70"/>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <location filename="../../useradmin/widgets/cuseradminpass.ui" line="80"/>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="132"/>
        <source>The users file %1 cannot be read. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Không thể đọc tệp người dùng %1. Mọi đăng nhập sẽ bị từ chối cho đến khi đọc được tệp hoặc tệp được khôi phục từ bản sao lưu.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="137"/>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>Tệp người dùng %1 đã bị thay đổi bên ngoài chương trình: mã xác thực không khớp. Mọi đăng nhập bị từ chối.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="140"/>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>Máy tính có khóa quản lý người dùng (&quot;[UserAdmin] key&quot; trong %1) khác với khóa đã ghi tệp cũng thấy kết quả như vậy.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="145"/>
        <source>The users file %1 carries no authentication code, although this computer has known it sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>Tệp người dùng %1 không có mã xác thực, dù máy tính này đã biết tệp ở dạng được niêm phong: tệp đã bị thay thế bên ngoài chương trình. Mọi đăng nhập bị từ chối.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="151"/>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>Tệp người dùng %1 bị hỏng. Mọi đăng nhập sẽ bị từ chối cho đến khi tệp được khôi phục từ bản sao lưu.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstorebackup.cpp" line="273"/>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>Không thể xác minh nhật ký kiểm tra ngày %1 trong bản sao lưu. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstorebackup.cpp" line="291"/>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>Bản sao lưu không vượt qua kiểm tra toàn vẹn. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstorebackup.cpp" line="343"/>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>Không thể xác minh tệp người dùng trong bản sao lưu. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="63"/>
        <source>No folder is chosen.</source>
        <translation>Chưa chọn thư mục.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="66"/>
        <source>The folder %1 cannot be found.</source>
        <translation>Không tìm thấy thư mục %1.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="70"/>
        <source>The folder %1 cannot be written.</source>
        <translation>Không thể ghi vào thư mục %1.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="76"/>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>Không thể dùng thư mục quản lý người dùng: %1 Mọi đăng nhập sẽ bị từ chối cho đến khi dùng được.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="78"/>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>Để dùng thư mục khác, hãy đổi &quot;filePathUA&quot; trong nhóm [Settings] của %1, hoặc đặt &quot;modeRemoteFilePathUA&quot; ở đó thành 0 để dùng thư mục riêng của máy tính này.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="102"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Không thể tạo thư mục %1.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="112"/>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>Không thể lưu khóa quản lý người dùng trong %1. Mọi đăng nhập sẽ bị từ chối cho đến khi lưu được.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="119"/>
        <source>An administrator must restore it from a backup: copy &quot;ua.bin&quot; of a backup folder to %1.</source>
        <translation>Quản trị viên phải khôi phục tệp từ bản sao lưu: sao chép &quot;ua.bin&quot; của một thư mục sao lưu vào %1.</translation>
    </message>
    <message>
        <location filename="../../useradmin/cuserstore.cpp" line="123"/>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>Thiếu tệp người dùng %1. Mọi đăng nhập bị từ chối.</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <location filename="../../calibration/calibrationexchange.cpp" line="88"/>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>Điểm %1 của bảng RTD nằm ngoài phạm vi (chuẩn 0 đến 655.35, giá trị bộ ghi 0 đến 65535).</translation>
    </message>
    <message>
        <location filename="../../calibration/calibrationexchange.cpp" line="134"/>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>Ngày hiệu chuẩn phải nằm trong khoảng 2000 đến 2255.</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="206"/>
        <source>File Created at:</source>
        <translation>Tệp được tạo lúc:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="134"/>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="136"/>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="153"/>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="154"/>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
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
        <translation>Nhiệt độ cao nhất:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="182"/>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="183"/>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ thấp nhất:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="184"/>
        <source>Trip Duration:</source>
        <translation>Thời lượng chuyến:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="185"/>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="186"/>
        <source>Time within Spec:</source>
        <translation>Thời gian trong giới hạn:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="187"/>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ động học TB:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="188"/>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="189"/>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang hoạt động:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="190"/>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="191"/>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="192"/>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <location filename="../../pdf/cpdf_loggertemplates.cpp" line="194"/>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <location filename="../../loggers/documentlinks.cpp" line="109"/>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../loggers/documentlinks.cpp" line="114"/>
        <location filename="../../loggers/documentlinks.cpp" line="121"/>
        <source>Statement of Accuracy</source>
        <translation>Xác nhận độ chính xác</translation>
    </message>
    <message>
        <location filename="../../loggers/documentlinks.cpp" line="128"/>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
</context>
<context>
    <name>GraphScaling</name>
    <message>
        <location filename="../../loggers/graphscaling.cpp" line="115"/>
        <source>Max. #%1</source>
        <comment>the fullest histogram bar</comment>
        <translation>Tối đa #%1</translation>
    </message>
</context>
<context>
    <name>LoggerState</name>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="31"/>
        <source>Stopped, Ready to Restart</source>
        <translation>Đã dừng, sẵn sàng khởi động lại</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="32"/>
        <source>in Delay</source>
        <translation>đang trễ khởi động</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="33"/>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="34"/>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="35"/>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="39"/>
        <source> (file)</source>
        <translation> (tệp)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="71"/>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="72"/>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/loggerstate.cpp" line="73"/>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="14"/>
        <source>MainWindow</source>
        <translation>Cửa sổ chính</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="36"/>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="53"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2004"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4786"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7427"/>
        <location filename="../../loggers/configconversions.cpp" line="212"/>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="583"/>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="59"/>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="79"/>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="128"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8184"/>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="169"/>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="192"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5194"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="209"/>
        <source>Calibration Certificate</source>
        <translation>Giấy chứng nhận hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="222"/>
        <source>Update Calibration Dates</source>
        <translation>Cập nhật ngày hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="232"/>
        <source>Current Trip</source>
        <translation>Chuyến hiện tại</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="255"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6009"/>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="269"/>
        <source>Max. Trip (65535)</source>
        <translation>Chuyến tối đa (65535)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="286"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4697"/>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="309"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8363"/>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="318"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6295"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6771"/>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="325"/>
        <source>Offset Temp.</source>
        <translation>Bù n.độ</translation>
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
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="373"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6327"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6809"/>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="380"/>
        <source>Offset Hum.</source>
        <translation>Bù đ.ẩm</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="416"/>
        <source># Reset</source>
        <translation># Đặt lại</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="435"/>
        <source>Configuration / Alarms</source>
        <translation>Cấu hình / Cảnh báo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="469"/>
        <location filename="../../loggers/widgets/cp1lcd_ui.cpp" line="55"/>
        <location filename="../../loggers/widgets/cp1lcdri_ui.cpp" line="118"/>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="96"/>
        <location filename="../../loggers/widgets/ctuvo_ui.cpp" line="53"/>
        <source>Int. Temp.</source>
        <translation>N.độ trong</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="477"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="820"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1127"/>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="484"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="827"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1134"/>
        <source>Consecutive</source>
        <translation>Liên tục</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="491"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="834"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1141"/>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="507"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="850"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1157"/>
        <source>Extra high</source>
        <translation>Rất cao</translation>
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
        <translation>Cao</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="664"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="989"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1296"/>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="738"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1054"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1361"/>
        <source>Extra low</source>
        <translation>Rất thấp</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="812"/>
        <source>Int. Hum.</source>
        <translation>Đ.ẩm trong</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1119"/>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="228"/>
        <location filename="../../loggers/widgets/cp1lcdri_ui.cpp" line="116"/>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="94"/>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="96"/>
        <location filename="../../loggers/widgets/ctuvo_ui.cpp" line="54"/>
        <source>Ext. Temp.</source>
        <translation>N.độ ngoài</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1461"/>
        <source>Sampling rate</source>
        <translation>Chu kỳ lấy mẫu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1517"/>
        <source>Auto Start Time</source>
        <translation>Tự bắt đầu lúc</translation>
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
        <translation>Tự dừng lúc</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1651"/>
        <source>Manual Start with delay</source>
        <translation>Bắt đầu thủ công có trễ</translation>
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
        <translation>Thời lượng ghi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1758"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1825"/>
        <source>Max</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1780"/>
        <source>Auto Start with Temp.</source>
        <translation>Tự bắt đầu theo n.độ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1832"/>
        <source>Loop</source>
        <translation>Ghi vòng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1848"/>
        <source>with delay</source>
        <translation>có trễ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1876"/>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1883"/>
        <source>Stop Button Enable</source>
        <translation>Bật nút dừng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1890"/>
        <source>Turn OFF</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1897"/>
        <source>Manual Restart Enable</source>
        <translation>Bật khởi động lại thủ công</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1906"/>
        <source>LED on demand</source>
        <translation>LED khi cần</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1913"/>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1920"/>
        <source>LCD always on</source>
        <translation>LCD luôn bật</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1929"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5784"/>
        <source>Statement of Accuracy</source>
        <translation>Xác nhận độ chính xác</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1936"/>
        <source>WYN Enable</source>
        <translation>Bật WYN</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="1968"/>
        <source>Manual Reset Alarms</source>
        <translation>Đặt lại cảnh báo thủ công</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2028"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2277"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7960"/>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2116"/>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2124"/>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="266"/>
        <source>Add / Edit Text</source>
        <translation>Thêm / Sửa chữ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2134"/>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2153"/>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2213"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9112"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9115"/>
        <source>Reassessment</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2238"/>
        <source>Start</source>
        <translation>Bắt đầu</translation>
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
        <translation>Áp dụng cho tất cả</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2323"/>
        <source>Save and Update Data</source>
        <translation>Lưu và cập nhật dữ liệu</translation>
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
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2367"/>
        <source>Template</source>
        <translation>Mẫu</translation>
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
        <translation>Vào</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2557"/>
        <source>No Prompt</source>
        <translation>Không hỏi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="2564"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7594"/>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4559"/>
        <source>User / Admin</source>
        <translation>Người dùng / Quản trị</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4580"/>
        <source>Users</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4612"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8326"/>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4625"/>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4655"/>
        <source>Username:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4669"/>
        <source>First name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4683"/>
        <source>Last name:</source>
        <translation>Họ:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4710"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4730"/>
        <location filename="../../useradmin/useradminrules.cpp" line="38"/>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Mật khẩu phải có ít nhất 6 ký tự, trong đó có tối thiểu 1 chữ số và 1 chữ in hoa.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4717"/>
        <source>Re-enter passworrd:</source>
        <translation>Nhập lại mật khẩu:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4737"/>
        <source>Employee ID:(1-99)</source>
        <translation>Mã nhân viên:(1-99)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4744"/>
        <source>Account expires:</source>
        <translation>Tài khoản hết hạn:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4751"/>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4758"/>
        <source>Access level:</source>
        <translation>Cấp truy cập:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4765"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4873"/>
        <source>Administrator</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4772"/>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4779"/>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4793"/>
        <source>Active ?</source>
        <translation>Hoạt động?</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4803"/>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4813"/>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4823"/>
        <source>Pass. expires (days):</source>
        <translation>Mật khẩu hết hạn (ngày):</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4853"/>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Sau khi mật khẩu hết hạn, tài khoản có thể được mở khóa bởi:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4863"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7604"/>
        <source>User</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4891"/>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4912"/>
        <source>Add message in audit trail</source>
        <translation>Thêm thông điệp vào nhật ký kiểm tra</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4922"/>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4940"/>
        <source>Time out before logout (min)</source>
        <translation>Thời gian chờ trước khi đăng xuất (phút)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="4977"/>
        <source>Audit Trail</source>
        <translation>Nhật ký kiểm tra</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5009"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8273"/>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5046"/>
        <source>Production</source>
        <translation>Sản xuất</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5073"/>
        <source>Batch Production</source>
        <translation>Sản xuất theo lô</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5094"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6498"/>
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5128"/>
        <source>Production Path</source>
        <translation>Đường dẫn sản xuất</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5158"/>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5217"/>
        <source>Generate</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5224"/>
        <source>Barcode Reader Enable</source>
        <translation>Bật đầu đọc mã vạch</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5237"/>
        <source>Stop Logger</source>
        <translation>Dừng bộ ghi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5244"/>
        <source>Save PMD</source>
        <translation>Lưu PMD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5251"/>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5258"/>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5265"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8260"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8942"/>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5272"/>
        <source>Save Logger&apos;s PDF</source>
        <translation>Lưu PDF của bộ ghi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5279"/>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5286"/>
        <source>Check Firm. Version</source>
        <translation>Kiểm tra phiên bản firmware</translation>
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
        <translation>Đọc</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5375"/>
        <source>Nb. Rec. Min</source>
        <translation>Số bản ghi tối thiểu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5464"/>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5553"/>
        <source>Check # Reset</source>
        <translation>Kiểm tra # đặt lại</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5603"/>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Đọc cảm biến (min/max, T/H)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5688"/>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kiểm tra ngày giờ &lt;60s</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5721"/>
        <source>Turn Off the Logger</source>
        <translation>Tắt bộ ghi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5742"/>
        <source>Clean Calibration</source>
        <translation>Xóa hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5763"/>
        <source>Get Calibration from Server</source>
        <translation>Lấy hiệu chuẩn từ máy chủ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5805"/>
        <source>Inc. Desc #</source>
        <translation>Tăng số mô tả #</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5851"/>
        <source>Cal. Position</source>
        <translation>Vị trí h.chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5875"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7058"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7240"/>
        <source>Col:</source>
        <translation>Cột:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5897"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7080"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7259"/>
        <source>Row:</source>
        <translation>Hàng:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5919"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7102"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7278"/>
        <source>Lvl:</source>
        <translation>Tầng:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5931"/>
        <source>Double Check</source>
        <translation>Kiểm tra kép</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5938"/>
        <source>Check History</source>
        <translation>Kiểm tra lịch sử</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5945"/>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5965"/>
        <source>Configure the Logger</source>
        <translation>Cấu hình bộ ghi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="5988"/>
        <source>Upgrade Firmware</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6067"/>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6110"/>
        <source>Active Adj.</source>
        <translation>Hiệu chỉnh hoạt động</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6143"/>
        <source>Calibration Points (°C)</source>
        <translation>Điểm hiệu chuẩn (°C)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6169"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8799"/>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6176"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8812"/>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6183"/>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6212"/>
        <source>Set</source>
        <translation>Đặt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6225"/>
        <source>Clr</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6238"/>
        <source>Get, Set &amp; Configure</source>
        <translation>Đọc, đặt &amp; cấu hình</translation>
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
        <translation># Điểm:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6376"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7512"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7564"/>
        <source>Calc.</source>
        <translation>Tính</translation>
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
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6400"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7197"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7377"/>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6434"/>
        <source>Calibration Information</source>
        <translation>Thông tin hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6469"/>
        <source>PDF Report</source>
        <translation>Báo cáo PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6495"/>
        <source>Start the Calibration process</source>
        <translation>Bắt đầu quá trình hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6505"/>
        <source>Sync Ref. and Logger traces</source>
        <translation>Đồng bộ đường cong chuẩn và bộ ghi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6508"/>
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6515"/>
        <source>First Calibration</source>
        <translation>Hiệu chuẩn lần đầu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6518"/>
        <source>1st</source>
        <translation>Lần 1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6525"/>
        <source>As Found</source>
        <translation>Trước hiệu chỉnh</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6528"/>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6535"/>
        <source>As Left</source>
        <translation>Sau hiệu chỉnh</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6538"/>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6564"/>
        <source>vMD Path:</source>
        <translation>Đường dẫn vMD:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6606"/>
        <source>T.Ref.File:</source>
        <translation>Tệp chuẩn T:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6629"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6674"/>
        <source>H.Ref.File:</source>
        <translation>Tệp chuẩn H:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6716"/>
        <source>Pdf Path:</source>
        <translation>Đường dẫn PDF:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6847"/>
        <source>Stability +/-(°C):</source>
        <translation>Độ ổn định +/-(°C):</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6892"/>
        <source>#Points:</source>
        <translation>#Điểm:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6937"/>
        <source>Accuracy +/-(°C)</source>
        <translation>Độ chính xác +/-(°C)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6964"/>
        <source>Hum. Tmin/tMax</source>
        <translation>Đ.ẩm Tmin/tMax</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="6998"/>
        <source>Def.</source>
        <translation>M.định</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7005"/>
        <source>Calc</source>
        <translation>Tính</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7015"/>
        <source>Adj</source>
        <translation>H.chỉnh</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7032"/>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7128"/>
        <source>Chamber</source>
        <translation>Buồng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7149"/>
        <source>Chamber Lookup Table</source>
        <translation>Bảng tra buồng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7291"/>
        <source>Reference Location</source>
        <translation>Vị trí chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7304"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7325"/>
        <source>Offset</source>
        <translation>Bù</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7445"/>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7471"/>
        <source>Ref.</source>
        <translation>Chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7525"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7577"/>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7532"/>
        <source>Cur.</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7591"/>
        <source>Set the logger in Admin mode.</source>
        <translation>Chuyển bộ ghi sang chế độ Quản trị.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7601"/>
        <source>Set the logger in User mode.</source>
        <translation>Chuyển bộ ghi sang chế độ Người dùng.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7613"/>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Kết nối lại bộ ghi để làm mới dữ liệu.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7616"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8768"/>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7643"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7779"/>
        <source>Merge</source>
        <translation>Hợp nhất</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7698"/>
        <source>Hum. Path:</source>
        <translation>Đường dẫn đ.ẩm:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7717"/>
        <source>Temp. Path:</source>
        <translation>Đường dẫn n.độ:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7753"/>
        <source>Final Path:</source>
        <translation>Đường dẫn cuối:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7804"/>
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7858"/>
        <source>Statement from PMD</source>
        <translation>Xác nhận từ PMD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7877"/>
        <source>Statement for Lot</source>
        <translation>Xác nhận cho lô</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7903"/>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7922"/>
        <source>Statement Batch</source>
        <translation>Xác nhận theo lô</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7941"/>
        <source>Create PDF</source>
        <translation>Tạo PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="7973"/>
        <source>Serial:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8002"/>
        <source>Read CMD.TXT</source>
        <translation>Đọc CMD.TXT</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8021"/>
        <source>SyncTime</source>
        <translation>Đồng bộ giờ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8044"/>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8089"/>
        <source>Get from Config.</source>
        <translation>Lấy từ cấu hình</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8108"/>
        <source>Check CSV</source>
        <translation>Kiểm tra CSV</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8127"/>
        <source>Create Statement</source>
        <translation>Tạo bản xác nhận</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8146"/>
        <source>Heat Report</source>
        <translation>Báo cáo nhiệt</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8165"/>
        <source>Save All Files</source>
        <translation>Lưu tất cả tệp</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8203"/>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8222"/>
        <source>Refresh PMD</source>
        <translation>Làm mới PMD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8241"/>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8292"/>
        <source>Check Upgrade</source>
        <translation>Kiểm tra nâng cấp</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8299"/>
        <source>Sync RTC</source>
        <translation>Đồng bộ RTC</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8322"/>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8369"/>
        <source>Logger</source>
        <translation>Bộ ghi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8394"/>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8473"/>
        <source>Data Loggers / Files</source>
        <translation>Bộ ghi dữ liệu / Tệp</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8492"/>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8497"/>
        <source>Serial</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8511"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9191"/>
        <source>Recover Mode</source>
        <translation>Chế độ khôi phục</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8517"/>
        <source>Recover</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8571"/>
        <source>Reassess</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8593"/>
        <source>Status</source>
        <translation>Trạng thái</translation>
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
        <translation>CẢNH BÁO</translation>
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
        <translation>Lưu thành...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8830"/>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8835"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8840"/>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8856"/>
        <source>Device list</source>
        <translation>Danh sách thiết bị</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8866"/>
        <source>debug</source>
        <translation>gỡ lỗi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8871"/>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8874"/>
        <source>Create new p1Lcd file</source>
        <translation>Tạo tệp p1Lcd mới</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8879"/>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8882"/>
        <source>Create new p2 file</source>
        <translation>Tạo tệp p2 mới</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8890"/>
        <source>Load Template</source>
        <translation>Nạp mẫu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8900"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8903"/>
        <source>Preferences...</source>
        <translation>Tùy chọn...</translation>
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
        <translation>Lưu văn bản</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8919"/>
        <source>Save Text File</source>
        <translation>Lưu tệp văn bản</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8929"/>
        <source>Save Excel</source>
        <translation>Lưu Excel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8932"/>
        <source>Save Excel File</source>
        <translation>Lưu tệp Excel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8945"/>
        <source>Save PDF File</source>
        <translation>Lưu tệp PDF</translation>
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
        <translation>Đóng tệp này</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8965"/>
        <source>Close All Files</source>
        <translation>Đóng tất cả tệp</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8970"/>
        <source>User guide</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8980"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8983"/>
        <source>Program Logger</source>
        <translation>Lập trình bộ ghi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8991"/>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="8996"/>
        <source>Get Calibration Dates</source>
        <translation>Lấy ngày hiệu chuẩn</translation>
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
        <translation>Tạo tệp p1 mới</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9029"/>
        <source>Set all Calibration Adjust</source>
        <translation>Bật hiệu chỉnh hiệu chuẩn cho tất cả</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9034"/>
        <source>Reset all Calibration Adjust</source>
        <translation>Tắt hiệu chỉnh hiệu chuẩn cho tất cả</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9039"/>
        <source>Set all First Calibration</source>
        <translation>Đặt &quot;Hiệu chuẩn lần đầu&quot; cho tất cả</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9044"/>
        <source>Reset all First Calibration</source>
        <translation>Bỏ &quot;Hiệu chuẩn lần đầu&quot; cho tất cả</translation>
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
        <translation>Lấy hiệu chuẩn từ đám mây</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9084"/>
        <source>Open Calibration File</source>
        <translation>Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9089"/>
        <source>Production Tab</source>
        <translation>Thẻ Sản xuất</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9094"/>
        <source>Export Batch Excel</source>
        <translation>Xuất lô ra Excel</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9099"/>
        <source>Export Batch Text</source>
        <translation>Xuất lô ra văn bản</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9104"/>
        <source>Export Batch PDF</source>
        <translation>Xuất lô ra PDF</translation>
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
        <translation>Sao lưu Người dùng / Quản trị</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9140"/>
        <source>User / Admin Restore</source>
        <translation>Khôi phục Người dùng / Quản trị</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9150"/>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9153"/>
        <source>Logout</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9158"/>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9163"/>
        <source>Set all As Found</source>
        <translation>Đặt &quot;Trước hiệu chỉnh&quot; cho tất cả</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9168"/>
        <source>Reset all As Found</source>
        <translation>Bỏ &quot;Trước hiệu chỉnh&quot; cho tất cả</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9173"/>
        <source>Set all As Left</source>
        <translation>Đặt &quot;Sau hiệu chỉnh&quot; cho tất cả</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.ui" line="9178"/>
        <source>Reset all As Left</source>
        <translation>Bỏ &quot;Sau hiệu chỉnh&quot; cho tất cả</translation>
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
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <location filename="../../useradmin/useradminrules.cpp" line="47"/>
        <source>The new password must differ from the previous passwords.</source>
        <translation>Mật khẩu mới phải khác các mật khẩu trước đó.</translation>
    </message>
    <message>
        <location filename="../../useradmin/useradminrules.cpp" line="163"/>
        <source>Change time out: %1 min</source>
        <translation>Đã đổi thời gian chờ: %1 phút</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="134"/>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="172"/>
        <source>max.</source>
        <translation>tối đa</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="177"/>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="567"/>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="214"/>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào.</translation>
    </message>
    <message>
        <location filename="../../loggers/configconversions.cpp" line="218"/>
        <source>Low Batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/cp1ri_ui.cpp" line="94"/>
        <source>Ambient Temp.</source>
        <translation>N.độ m.trường</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="93"/>
        <source>Clear Calibration from the logger: </source>
        <translation>Xóa hiệu chuẩn khỏi bộ ghi: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="111"/>
        <source>Data Logger</source>
        <translation>Bộ ghi dữ liệu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="112"/>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="124"/>
        <source>Get Calibration file from the server: </source>
        <translation>Lấy tệp hiệu chuẩn từ máy chủ: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="152"/>
        <source>The calibration file could not be stored for reading.</source>
        <translation>Không thể lưu tệp hiệu chuẩn để đọc.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="195"/>
        <source>Calibration not set: </source>
        <translation>Chưa áp dụng hiệu chuẩn: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="198"/>
        <source>Set Calibration to the logger: </source>
        <translation>Áp dụng hiệu chuẩn cho bộ ghi: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="213"/>
        <source>Get Calibration Dates: </source>
        <translation>Lấy ngày hiệu chuẩn: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="254"/>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="307"/>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="265"/>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Hệ số hiệu chuẩn mới sẽ được chuyển vào bộ ghi trong lần cấu hình tiếp theo.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="325"/>
        <source>Calibration saved: </source>
        <translation>Đã lưu hiệu chuẩn: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="327"/>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Không thể ghi tệp hiệu chuẩn vào &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="476"/>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Đường dẫn hiệu chuẩn bộ ghi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="481"/>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Đường dẫn PDF báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="486"/>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="492"/>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Mở tệp hiệu chuẩn chuẩn</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="513"/>
        <source>CalReport Auto: Stoped !</source>
        <translation>CalReport tự động: đã dừng!</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/calibrationpage.cpp" line="526"/>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="496"/>
        <source>The command could not be written to the logger: </source>
        <translation>Không thể ghi lệnh vào bộ ghi: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="37"/>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>Thao tác này sẽ cấu hình bộ ghi.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="44"/>
        <source>You are not allowed to configure loggers.</source>
        <translation>Bạn không có quyền cấu hình bộ ghi.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="45"/>
        <source>You are not allowed to open or close data files.</source>
        <translation>Bạn không có quyền mở hoặc đóng tệp dữ liệu.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="48"/>
        <source>You are not allowed to change the preferences.</source>
        <translation>Bạn không có quyền thay đổi tùy chọn.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="49"/>
        <source>Only an administrator may do this.</source>
        <translation>Chỉ quản trị viên mới được làm việc này.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="147"/>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Hãy nhập mật khẩu của bộ ghi trước.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="162"/>
        <source>This record is not a connected logger: nothing is written. </source>
        <translation>Bản ghi này không phải bộ ghi đang kết nối: không ghi gì. </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="169"/>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Không ghi gì vào bộ ghi %1: %2.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="178"/>
        <source>Configuration Failed, Logger: </source>
        <translation>Cấu hình thất bại, bộ ghi: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="226"/>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>Thẻ cấu hình đang hiển thị một bộ ghi khác: chưa ghi gì.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="235"/>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Không thể tạo mẫu PDF của bộ ghi: chưa ghi gì vào bộ ghi.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="249"/>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Không thể chuẩn bị mẫu PDF của bộ ghi: chưa ghi gì vào bộ ghi.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="294"/>
        <source>The autostart timer is past.</source>
        <translation>Thời điểm tự bắt đầu đã qua.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="301"/>
        <source>The autostop timer is past.</source>
        <translation>Thời điểm tự dừng đã qua.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="315"/>
        <source>Configure Logger: </source>
        <translation>Cấu hình bộ ghi: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="436"/>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Đã lưu cấu hình, chưa ghi gì vào bộ ghi nào: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="446"/>
        <source>Ready, please disconnect logger: </source>
        <translation>Sẵn sàng, vui lòng ngắt kết nối bộ ghi: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurelogger.cpp" line="468"/>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Lưu ý: bạn đã chọn tùy chọn bắt đầu có thể xảy ra sau thời điểm tự dừng, là lúc việc ghi kết thúc.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="462"/>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="499"/>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="250"/>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Mẫu đã chọn không phù hợp với thiết bị hiện tại: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/configurepage.cpp" line="508"/>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="266"/>
        <source>The template could not be read: </source>
        <translation>Không thể đọc mẫu: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/deferredactions.cpp" line="101"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="51"/>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Thư mục chính này không tồn tại: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/firmwareaction.cpp" line="18"/>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>Chỉ có thể nâng cấp firmware trên bộ ghi đang kết nối.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="258"/>
        <source>Zoom Fit to Screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="259"/>
        <source>Reset Zoom</source>
        <translation>Đặt lại thu phóng</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="260"/>
        <source>Show Title</source>
        <translation>Hiện tiêu đề</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="261"/>
        <source>Show Statistics</source>
        <translation>Hiện thống kê</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="262"/>
        <source>Show Legends</source>
        <translation>Hiện chú giải</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="263"/>
        <source>Show Statistics Table</source>
        <translation>Hiện bảng thống kê</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="264"/>
        <source>Capture Graph</source>
        <translation>Chụp đồ thị</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="268"/>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Đặt phạm vi đồ thị theo PDF nhiệt độ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="270"/>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Đặt phạm vi đồ thị theo PDF độ ẩm</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="273"/>
        <source>Set Report Start</source>
        <translation>Đặt điểm bắt đầu báo cáo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="274"/>
        <source>Set Report Stop</source>
        <translation>Đặt điểm kết thúc báo cáo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/graphview.cpp" line="365"/>
        <source>Copy Graph to Clipboard.</source>
        <translation>Sao chép đồ thị vào bộ nhớ tạm.</translation>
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
        <translation>Chưa lưu: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="132"/>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Chưa sao chép gì: %1 chưa được tạo (Tạo PDF).</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="143"/>
        <source>Nothing was copied: </source>
        <translation>Chưa sao chép gì: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/mainwindow.cpp" line="287"/>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="53"/>
        <source>You are not allowed to open data files.</source>
        <translation>Bạn không có quyền mở tệp dữ liệu.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="65"/>
        <source>This file could not be opened:</source>
        <translation>Không thể mở tệp này:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="66"/>
        <source>These files could not be opened:</source>
        <translation>Không thể mở các tệp này:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="85"/>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>Đây không phải tệp dữ liệu: tên không kết thúc bằng .pmd.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="90"/>
        <source>It cannot be read: %1.</source>
        <translation>Không thể đọc: %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="102"/>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>Đây không phải tệp dữ liệu của loại bộ ghi mà chương trình này đọc được.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="106"/>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Nội dung bị hỏng hoặc không đầy đủ.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/openclose.cpp" line="185"/>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="311"/>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="237"/>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="91"/>
        <source>You are not allowed to change the production settings.</source>
        <translation>Bạn không có quyền thay đổi cài đặt sản xuất.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="280"/>
        <source>%1 Home Path</source>
        <translation>%1 Thư mục chính</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/productionpage.cpp" line="295"/>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="47"/>
        <source>You are not allowed to save or export data files.</source>
        <translation>Bạn không có quyền lưu hoặc xuất tệp dữ liệu.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="67"/>
        <location filename="../../mainwindow/widgets/debugpage.cpp" line="143"/>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="205"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="39"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="230"/>
        <source>Saved:</source>
        <translation>Đã lưu:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="145"/>
        <source>%1 File Save As...</source>
        <translation>%1 Lưu tệp thành...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="147"/>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tệp văn bản (*.txt);;Tệp Excel (*.csv);;Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="155"/>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>Bản ghi đã bị đóng trong lúc đó; chưa ghi gì.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="167"/>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Chưa ghi gì: tên tệp phải kết thúc bằng .pmd, .txt, .csv hoặc .pdf.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="33"/>
        <source>The folder does not exist: %1</source>
        <translation>Thư mục không tồn tại: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="35"/>
        <source>The file is read-only: %1</source>
        <translation>Tệp chỉ đọc: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="37"/>
        <source>The folder cannot be written: %1</source>
        <translation>Không thể ghi vào thư mục: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="38"/>
        <source>The PDF file could not be written: %1</source>
        <translation>Không thể ghi tệp PDF: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="48"/>
        <source>The record is no longer open.</source>
        <translation>Bản ghi không còn mở.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="50"/>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Không có báo cáo PDF cho loại bộ ghi này.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="52"/>
        <source>The record holds no data for a report.</source>
        <translation>Bản ghi không có dữ liệu để lập báo cáo.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="108"/>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="124"/>
        <source>No file name inside the folder could be formed.</source>
        <translation>Không thể tạo tên tệp nào trong thư mục.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="156"/>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Các bộ ghi đã chọn thuộc model khác, không có trong báo cáo: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="184"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="224"/>
        <source>%1: no data file to write beside</source>
        <translation>%1: không có tệp dữ liệu để ghi kèm</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="210"/>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Đã hủy sau %1 trên %2 báo cáo; các báo cáo còn lại không được ghi.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/pdfreports.cpp" line="215"/>
        <location filename="../../mainwindow/widgets/saveexport.cpp" line="239"/>
        <source>These files could not be written:</source>
        <translation>Không thể ghi các tệp sau:</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="51"/>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="72"/>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>Đăng nhập thất bại quá nhiều lần. Vui lòng chờ %1 s trước khi thử lại.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="94"/>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Người dùng: %3 (#%4)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="137"/>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Không thể ghi tệp người dùng %1. Mật khẩu mới chỉ có hiệu lực cho đến khi chương trình đóng.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminlogin.cpp" line="163"/>
        <source>The audit trail could not be written, so the change was not made.</source>
        <translation>Không thể ghi nhật ký kiểm tra nên thay đổi không được thực hiện.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="170"/>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Cảnh báo!

Mật khẩu không đúng, vui lòng thử lại...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="200"/>
        <source>The users file %1 could not be written.</source>
        <translation>Không thể ghi tệp người dùng %1.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="229"/>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Nhật ký kiểm tra ngày %1: nguyên vẹn, số mục: %2.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="231"/>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Nhật ký kiểm tra ngày %1: BỊ HỎNG từ mục %2. Nhật ký đã bị thay đổi bên ngoài chương trình; hãy khôi phục từ bản sao lưu.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="234"/>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Nhật ký kiểm tra ngày %1: tệp cũ không có bảo vệ chống giả mạo.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="238"/>
        <source>Audit trail of %1: no entries.</source>
        <translation>Nhật ký kiểm tra ngày %1: không có mục nào.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="324"/>
        <source>This user name is taken: </source>
        <translation>Tên người dùng này đã được dùng: </translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="495"/>
        <source>This employee number is taken: %1</source>
        <translation>Mã nhân viên này đã được dùng: %1</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="588"/>
        <source>%1 Restore Path</source>
        <translation>%1 Đường dẫn khôi phục</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="588"/>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Đường dẫn lưu bản sao lưu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="594"/>
        <source>Backup done.
</source>
        <translation>Đã sao lưu xong.
</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="594"/>
        <source>
Success</source>
        <translation>
Thành công</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="596"/>
        <source>Backup Failed.
Error</source>
        <translation>Sao lưu thất bại.
Lỗi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="601"/>
        <source>Restore Failed.
Error</source>
        <translation>Khôi phục thất bại.
Lỗi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="605"/>
        <source>Restore done.
</source>
        <translation>Đã khôi phục xong.
</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/useradminpage.cpp" line="605"/>
        <source>
Success
Restart the Application...</source>
        <translation>
Thành công
Hãy khởi động lại ứng dụng...</translation>
    </message>
    <message>
        <location filename="../../loggers/models/configheader.h" line="42"/>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="55"/>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="67"/>
        <source>No server is configured.</source>
        <translation>Chưa cấu hình máy chủ nào.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/reassessment.cpp" line="280"/>
        <source>Reassessment: %1/%2</source>
        <translation>Đánh giá lại: %1/%2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="56"/>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Bộ ghi, tệp dữ liệu, đồ thị, báo cáo và cấu hình đều hoạt động không cần máy chủ. Trang của nhà sản xuất, kiểm tra cập nhật, trao đổi hiệu chuẩn và tải firmware cần địa chỉ của máy chủ.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/launchers.cpp" line="59"/>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>Địa chỉ được đặt trong tệp này, mục [Server]; chương trình đọc khi khởi động:</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="299"/>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>Pin của bộ ghi quá yếu để cấu hình.</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="301"/>
        <source>The logger has no trip left to record.</source>
        <translation>Bộ ghi không còn chuyến nào để ghi.</translation>
    </message>
    <message>
        <location filename="../../loggers/widgets/configform_ui.cpp" line="303"/>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Trước hết hãy chọn cách bộ ghi khởi động: &quot;%1&quot;, &quot;%2&quot; hoặc &quot;%3&quot;.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="55"/>
        <source>Click a template button first.</source>
        <translation>Trước hết hãy nhấn một nút mẫu.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="57"/>
        <source>This template button is enabled already.</source>
        <translation>Nút mẫu này đã được bật.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/templatepage.cpp" line="59"/>
        <source>This template button is disabled already.</source>
        <translation>Nút mẫu này đã bị tắt.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="110"/>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Hãy chọn một bản ghi: khoảng đánh giá lại của nó sẽ được áp dụng cho mọi bản ghi đang mở.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="376"/>
        <source>Enter the calibration ID first.</source>
        <translation>Trước hết hãy nhập mã hiệu chuẩn.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/windowrefresh.cpp" line="381"/>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Trước hết hãy chọn một thư mục có sẵn cho các báo cáo PDF.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/longwork.cpp" line="15"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../../mainwindow/widgets/longwork.cpp" line="38"/>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>Báo cáo vẫn đang được ghi: hãy đợi hoặc hủy nó.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <location filename="../../mainwindow/templaterules.cpp" line="53"/>
        <source>Ready: Connect a %1...</source>
        <translation>Sẵn sàng: hãy kết nối %1...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/templaterules.cpp" line="58"/>
        <source>Ready: Connect a logger...</source>
        <translation>Sẵn sàng: hãy kết nối bộ ghi...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/templaterules.cpp" line="64"/>
        <source>Select a Template</source>
        <translation>Chọn một mẫu</translation>
    </message>
</context>
<context>
    <name>ValueFormat</name>
    <message>
        <location filename="../../presentation/valueformat.cpp" line="81"/>
        <source>%1 sec</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <location filename="../../presentation/valueformat.cpp" line="87"/>
        <source>%1 to %2</source>
        <comment>a range of values</comment>
        <translation>%1 đến %2</translation>
    </message>
</context>
</TS>
