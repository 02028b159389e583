<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>アプリケーション名</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 2026/3/12: Linux 版 + LCD メニューのデフォルトで選択項目を保持 + パスワード長のチェックを修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 2026/2/18: ファームウェア 4.24 対応 + ファームウェア 5.21 対応 + 湿度軸を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 2026/1/26: マルチセレクションバリデーションレポート&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 2026/1/4: ファームウェア 4.06 対応 + ファームウェア 1.07 対応 + MKT 活性化エネルギー設定&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 2025/12/13: ファームウェア 3.07 対応 + 開始時刻の夏時間を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 2025/11/20: 時計チェックを修正 + ユーザーデータのバックアップと復元 + レポートに F0 値 (致死率)&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 2025/10/29: 画像付きテンプレートボタン + 監査証跡付きユーザー管理 + 自動ログアウト&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 2025/10/7: 設定テンプレート&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 2025/9/15: p1LcdRi ロガーの PDF 範囲選択 + 設定プロファイル&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 2025/8/23: 1 日を超える開始遅延を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 2025/8/1: PDF に説明を表示 + p1Lcd ロガーの LCD メニュー設定 + 時計チェックを修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 2025/7/10: ファームウェア 5.17 対応 + 開始時刻の夏時間を修正 + LCD 開始ボタンの遅延&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 2025/6/17: 読み込み中に取り外されたロガーの問題を修正 + ファームウェア 3.29 対応 + ロガーパスワード&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 2025/5/26: 範囲内時間&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 2025/5/4: 統計にアラーム継続時間&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 2025/4/11: ファームウェア 6.10 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 2025/3/20: データ一覧付き PDF レポート&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 2025/2/26: 読み込み中に取り外されたロガーの問題を修正 + ホーム画面 + TXT エクスポート&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 2025/2/4: ファームウェア 4.28 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 2025/1/12: 読み込み中に取り外されたロガーの問題を修正 + アップデートの確認 + グラフ凡例の位置を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 2024/12/21: 空の記録を修正 + ダウンロード後の自動保存&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 2024/11/29: 空の記録を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 2024/11/6: ファームウェア 1.19 対応 + タイムゾーン選択 + ファームウェア 5.27 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 2024/10/15: ポルトガル語翻訳 + ファームウェア 2.28 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 2024/9/23: ファームウェア 1.13 対応 + オランダ語翻訳&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 2024/8/31: エクスポートの小数点記号を修正 + ファームウェア 2.08 対応 + 時計チェックを修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 2024/8/9: ポーランド語翻訳 + デンマーク語翻訳 + PDF の長い説明を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 2024/7/18: ファームウェア 1.13 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 2024/6/25: PDF の中国語・日本語ラベル + アラーム遅延の表示を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 2024/6/3: ファームウェア 5.05 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 2024/5/12: nanoK ロガー&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 2024/4/20: ファームウェア 1.07 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 2024/3/28: 最大期間を修正 + Vintor ロガー&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 2024/3/6: ファームウェア 4.24 対応 + レポート表のページ分割を修正 + ファームウェア 5.13 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 2024/2/13: 湿度軸を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 2024/1/21: Wd1 シリーズ + ファームウェア 5.11 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 2023/12/30: Rilo ロガー + p2 ロガー&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 2023/12/8: 単一サンプルの統計を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 2023/11/15: ファームウェア 3.13 対応 + ファームウェア 4.28 対応 + Tuvo ボックスロガー&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 2023/10/24: 照度チャンネル + ファームウェア 1.29 対応 + 超低温範囲&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 2023/10/2: 校正期限を修正 + ファームウェア 4.18 対応 + ファームウェア 3.17 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 2023/9/10: RTD プローブテーブル&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 2023/8/18: 外部プローブのバリエーション + レポート表のページ分割を修正 + 保存ファイルの通知を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 2023/7/27: LCD 常時点灯オプション + ファームウェア 6.02 対応 + ファームウェア 1.01 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 2023/7/5: グラフ凡例の位置を修正 + PDF の長い説明を修正 + アラームビープ音オプション&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 2023/6/12: 手動再開オプション + 単一サンプルの統計を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 2023/5/21: ファームウェア 3.15 対応 + 停止ボタンオプション + アラーム遅延の表示を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 2023/4/29: ファームウェア 1.25 対応 + 温度による開始&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 2023/4/6: トリップモード + ループ記録&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 2023/3/15: ファームウェア 6.08 対応 + CSV 区切り文字を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 2023/2/21: CSV 区切り文字を修正 + 選択期間での再評価&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 2023/1/29: 単一サンプルの統計を修正 + グラフのカラーテーマ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 2023/1/7: グラフの JPG エクスポート + ファームウェア 3.11 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 2022/12/16: ファームウェア 3.13 対応 + グラフのトレーサーとズーム + ファームウェア 5.13 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 2022/11/24: 設定後の検証を修正 + グラフマーカー + 旧ファームウェアのバッテリー残量を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 2022/11/1: グラフ注釈 + ファームウェア 5.27 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 2022/10/10: 年間生産ログ + サーバーからのファームウェアアップグレード + ファームウェア履歴&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 2022/9/18: 旧ファームウェアのバッテリー残量を修正 + パスワード入力画面を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 2022/8/26: グラフ凡例の位置を修正 + ファームウェア 4.18 対応 + CSV 区切り文字を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 2022/8/4: 空の記録を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 2022/7/13: 最大 7 点校正 + 湿度校正 + ファームウェア 3.13 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 2022/6/20: 校正データの統合 + サーバーからの校正日取得&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 2022/5/29: 品質レポート&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 2022/5/7: ファームウェア 5.29 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 2022/4/15: アラーム遅延の表示を修正 + ロット単位の精度証明 + 熱処理プロトコル&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 2022/3/23: 時計チェックを修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 2022/3/1: バリデーションレポートに生データ CSV ファイルを添付&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 2022/2/7: レポートに F0 値 (致死率) + MKT 活性化エネルギー設定 + マルチセレクションバリデーションレポート&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 2022/1/15: 1 日を超える開始遅延を修正 + ユーザーデータのバックアップと復元 + ファームウェア 6.00 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 2021/12/24: ファームウェア 4.24 対応 + 1 日を超える開始遅延を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 2021/12/2: PDF の長い説明を修正 + 単一サンプルの統計を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 2021/11/9: 自動ログアウト&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 2021/10/18: 画像付きテンプレートボタン + 監査証跡付きユーザー管理&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 2021/9/26: ファームウェア 1.21 対応 + 設定テンプレート&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 2021/9/3: 設定プロファイル + レポート表のページ分割を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 2021/8/12: p1LcdRi ロガーの PDF 範囲選択 + 最大期間を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 2021/7/21: p1Lcd ロガーの LCD メニュー設定&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 2021/6/29: PDF に説明を表示 + 華氏の閾値を修正 + ファームウェア 5.13 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 2021/6/6: LCD 開始ボタンの遅延 + ファームウェア 3.07 対応 + 単一サンプルの統計を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 2021/5/15: アラーム遅延の表示を修正 + ロガーパスワード&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 2021/4/23: 校正期限を修正 + 範囲内時間&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 2021/3/31: グラフ凡例の位置を修正 + 校正期限を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 2021/3/9: 統計にアラーム継続時間&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 2021/2/15: TXT エクスポート + データ一覧付き PDF レポート&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 2021/1/23: 時計チェックを修正 + ファームウェア 3.13 対応 + ファームウェア 2.16 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 2021/1/1: ホーム画面 + ファームウェア 2.28 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 2020/12/10: ファームウェア 4.00 対応 + パスワード入力画面を修正 + レポート表のページ分割を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 2020/11/18: ファームウェア 5.05 対応 + ファームウェア 6.14 対応 + アップデートの確認&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 2020/10/26: 旧ファームウェアのバッテリー残量を修正 + タイムゾーン選択 + ダウンロード後の自動保存&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 2020/10/4: オランダ語翻訳 + ポルトガル語翻訳&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 2020/9/12: デンマーク語翻訳 + 読み込み中に取り外されたロガーの問題を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 2020/8/20: PDF の中国語・日本語ラベル + ポーランド語翻訳 + ファームウェア 3.23 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 2020/7/29: Vintor ロガー + nanoK ロガー&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 2020/7/7: ファームウェア 4.10 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 2020/6/14: パスワード入力画面を修正 + Wd1 シリーズ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 2020/5/23: p2 ロガー&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 2020/5/1: PDF の長い説明を修正 + 開始時刻の夏時間を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 2020/4/8: Rilo ロガー&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 2020/3/17: 超低温範囲 + Tuvo ボックスロガー&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 2020/2/24: 照度チャンネル + アラーム遅延の表示を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2020/2/2: 旧ファームウェアのバッテリー残量を修正 + ファームウェア 1.21 対応 + エクスポートの小数点記号を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 2020/1/10: 華氏の閾値を修正 + RTD プローブテーブル + ファームウェア 4.16 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 2019/12/19: 外部プローブのバリエーション + CSV 区切り文字を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 2019/11/27: LCD 常時点灯オプション&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 2019/11/4: レポート表のページ分割を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 2019/10/13: アラームビープ音オプション&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 2019/9/21: レポート表のページ分割を修正 + 時計チェックを修正 + ファームウェア 5.21 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 2019/8/29: PDF の長い説明を修正 + 手動再開オプション + レポート表のページ分割を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 2019/8/7: 温度による開始 + ファームウェア 4.12 対応 + 停止ボタンオプション&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 2019/7/16: パスワード入力画面を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 2019/6/24: ループ記録&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 2019/6/1: トリップモード + ファームウェア 3.07 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 2019/5/10: 選択期間での再評価&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 2019/4/18: 時計チェックを修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 2019/3/26: グラフの JPG エクスポート + グラフのカラーテーマ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 2019/3/4: グラフのトレーサーとズーム&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 2019/2/10: ファームウェア履歴 + グラフ注釈 + グラフマーカー&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 2019/1/18: サーバーからのファームウェアアップグレード + ファームウェア 6.04 対応&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 2018/12/27: 年間生産ログ&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 2018/12/5: 設定後の検証を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 2018/11/12: サーバーからの校正日取得 + 最大 7 点校正 + 湿度校正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 2018/10/21: 校正データの統合 + 旧ファームウェアのバッテリー残量を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 2018/9/29: 品質レポート + エクスポートの小数点記号を修正 + 最大期間を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 2018/9/7: ロット単位の精度証明 + ファームウェア 5.27 対応 + 熱処理プロトコル&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 2018/8/15: ファームウェア 2.04 対応 + バリデーションレポートに生データ CSV ファイルを添付&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 2018/7/24: PDF の長い説明を修正 + 最大期間を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 2018/7/2: マルチセレクションバリデーションレポート&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 2018/6/9: パスワード入力画面を修正 + ファームウェア 3.07 対応 + MKT 活性化エネルギー設定&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 2018/5/18: 保存ファイルの通知を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 2018/4/26: レポートに F0 値 (致死率)&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 2018/4/3: 自動ログアウト + ユーザーデータのバックアップと復元&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 2018/3/12: 監査証跡付きユーザー管理&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 2018/2/18: 読み込み中に取り外されたロガーの問題を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 2018/1/27: ファームウェア 5.13 対応 + 画像付きテンプレートボタン + 読み込み中に取り外されたロガーの問題を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 2018/1/4: 設定テンプレート + 読み込み中に取り外されたロガーの問題を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 2017/12/13: パスワード入力画面を修正 + 設定プロファイル&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 2017/11/21: 旧ファームウェアのバッテリー残量を修正 + アラーム遅延の表示を修正&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 2017/10/29: p1LcdRi ロガーの PDF 範囲選択&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 2017/10/7: p1Lcd ロガーの LCD メニュー設定 + ファームウェア 1.23 対応&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>PemtoManager 開発チームが作成・保守しています</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
</context>
<context>
    <name>CAppConfig</name>
    <message>
        <source>The configuration file %1 is not used: %2 The server, the cipher key and the user administration key it sets are not known until it is put right.</source>
        <translation>設定ファイル %1 は使用されません: %2 修正されるまで、このファイルで設定されたサーバー、暗号キー、ユーザー管理のキーは不明のままです。</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>%1 から除外されたチャンバー参照テーブル: %2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>チャンバー参照テーブル %1 は拒否されました: %2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>検証に失敗しました。ロガー: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>設定に失敗しました。ロガー: </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>ロガーが時計コマンドに時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>ロガーが読み取れない時刻を返しました</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>ロガーの時計が %1 秒進んでいます</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>ロガーの時計が %1 秒遅れています</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>データファイルを読み戻せませんでした</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>ヘッダーのバイト %1 が書き込んだ内容と異なります</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>ロガーの PDF が書き込んだものと異なります</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>時計コマンドを書き込めませんでした</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>ロガーの PDF を書き込めませんでした</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>データファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>ロガーを検証中: </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>設定を開始するコマンドを書き込めませんでした</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>読み戻しを行うロガーではありません</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>ロガーのドライブがありません (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>データファイルがドライブにありません: %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>ドライブ上のデータファイルはこのロガーのものではありません: %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>設定は検証されていません。ロガー: </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>設定中にドライブ「%1」(%2) が取り外されました</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>ロガーの PDF を読み戻せませんでした</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 は書き込んだ内容のバイト %2 より前で終わっています</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 には書き込んだより多くのバイトがあります (バイト %2 以降)</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 のバイト %2 は %3 と読み戻されましたが、書き込んだのは %4 です</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>サーバーが %1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>サーバーの応答: %1 %2</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>応答が、この種の応答に許される %1 kB を超えています。</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>サーバーが要求を %1 へ転送しましたが、設定されたサーバーではないため転送に従いませんでした。</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>アドレスなし</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>途中で切れています</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>サーバーは応答せずに要求を %1 回転送しました (最後の転送先は %2): リダイレクトのループのため、これ以上たどりません。</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>サーバーは要求されていないエンコーディングで応答を送信しました (%1)。</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>サーバーの圧縮された応答を読み取れません: %1。</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>the shared settings folder %1 cannot be reached</source>
        <translation>共有設定フォルダー %1 にアクセスできません</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>拒否されました (%1)。共有設定は保存されていません</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>設定ファイル %1 は読み込まれず、%2 として退避されました: %3 プログラムは既定の設定で起動します。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>設定ファイル %1 を読み込めません: %2 退避することもできませんでした。ファイルを移動してから、プログラムを再起動してください。</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>共有設定ファイル %1 は使用されません: %2 このコンピューター自身の設定が使用されます。</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>ファイルが選択されていません。</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>校正ファイル %1 は拒否されました: %2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>このプログラムの設定が含まれていません ([Settings] に &quot;appVersion&quot; がありません)。</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>ファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>ファイルではなく名前付きパイプです。</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>ファイルではなくデバイスです。</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>ファイルではなくソケットです。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>ファイルではなくシンボリックリンクです。</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>%1 kB を超えており、この種のファイルとしては大きすぎます。</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>%2 バイト中 %1 バイトしかディスクに書き込まれませんでした</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>変更箇所がファイルの範囲外です</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>ファイルを完全に書き込めませんでした</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>%1 の値がそのままの形で読み戻せません</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>ファームウェアアップグレード</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>ロガータイプ:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>現在のファームウェアバージョン:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>新しいファームウェアファイル:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>新しいファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>ファームウェアを確認</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>このロガーはファームウェアファイルを受け付けません。</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>このファームウェアファイルはこのロガーには使用できません。</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>ロガーのデータは %1 に保存されています</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>ファームウェアアップグレードの準備</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>アップグレード完了...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>ロガーが %1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>ロガーの再起動を待っています...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>別のロガーが代わりに接続されました。このロガーには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>ファームウェアをアップロード中...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>ロガーを再設定中...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>別のロガーが代わりに接続されました。何も設定されていません。</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>ロガーが接続されていません。</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>ファームウェアファイルにバージョン情報がありません。</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>ロガーのシリアル番号から予備コピーのファイル名を作成できません。</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>ロガーのデータを %1 に保存できませんでした。ロガーには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>ファームウェアのアップロード</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>ロガーの再起動</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>ファームウェアをロガーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>ロガーは新しいファームウェアなしで再起動しました。何も設定されていません。</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>予備コピーを読み込めませんでした。何も設定されていません。</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>ロガーの設定が書き込んだ設定と一致しません。</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>設定をロガーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>サーバーのファームウェア一覧にファームウェアファイルが指定されていません。</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>サーバーのファームウェアファイル %1 はこのロガー用ではありません。</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>ファームウェアをアップグレード中... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>ファイル %1 が存在しません。</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>アップグレード要求をロガーに書き込めませんでした</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>時計コマンドをロガーに書き込めませんでした</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>ファームウェアをロガーに書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>レコードマーク &apos;:&apos; がありません</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>16 進数字ではありません</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>レコードが短すぎます</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>レコード長がバイト数と一致しません</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>レコードのチェックサムが不正です</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>ファームウェアファイル、%1 行目: %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>エンドレコードの後にデータがあります</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>拡張アドレスレコードに 2 バイトのデータがありません</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>ファームウェアファイル: エンドレコードがありません</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>ファームウェアファイル: 最終行がエンドレコード %1 ではありません</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>ファームウェアファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>ファームウェアファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>ファームウェアファイル %1 が大きすぎます</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>ファームウェアイメージ %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>ファームウェアイメージは %1 バイトですが、このロガーには %2 バイトが必要です</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>ファームウェアイメージが破損しています (%1 のチェックワードが不正)</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>このロガー機種はファームウェアイメージを受け付けません</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>ファームウェアファイル %1 はこのロガーには大きすぎます</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 はファームウェアファイル (*.hex, *.pmf) ではありません</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>このファームウェアはハードウェアバージョン %1 用ですが、このロガーのハードウェアバージョンは %2 です</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>ファームウェアファイル %1 の名前はバージョン %2 ですが、中身はバージョン %3 です</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 はロガーの機種とバージョンのファームウェアイメージを示していません</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>ファームウェアファイル %1 はこのロガー用ではありません: %2 のファームウェアファイル名は &quot;%2&quot; で始まります</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 はこのロガーのデータファイルではありません</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>ハードウェアバージョン %1 用のファームウェアはこのロガー (ハードウェアバージョン %2) に適合しません</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>このファームウェアイメージはハードウェアバージョン %1 用で、%2 用ではありません</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>ファームウェアのアップロードをロガーに通知できませんでした</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>新しいファームウェアの適用をロガーに指示できませんでした</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>ロガーへのファームウェアの書き込みに失敗しました</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>ロックファイル %1 は %2 から別のプログラムによって保持されています。</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>ロックファイル %1 は %5 からコンピューター %3 上の %2 (プロセス %4) によって保持されています。</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>ロックファイル %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>ロックファイル %1 を使用できません: %2。</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>ロックが含まれていません</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>PemtoManager は既に実行中です。</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>%1 を開きます。</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>%1 を開くよう依頼できませんでした。</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>正しいローカルタイムゾーンを選択してください。</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>タイムゾーンを変更するには「環境設定」を開いてください</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD メニュー</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>現在値</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>記録数</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>開始 / 停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD オプション</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>アラーム表示</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>温度/湿度を交互表示</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>湿度大 / 温度小</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>温度表示/30秒</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF 範囲</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全範囲</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>最大 / 最小を設定</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>ドライブ (%1) が取り外されました</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>ドライブ「%1」(%2) が取り外されました</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>ロガー PDF テンプレート %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 は PDF ファイルではありません。</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>ロガー PDF テンプレート %1 が大きすぎます。ロガーはすべてのフィールドを参照できません。</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>ロガー PDF テンプレート %1 にエスケープされていない文字が含まれています。サイズを維持できません。</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>ロガー PDF テンプレート %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>読み取れません: %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>ロガーのデータファイルとしては大きすぎます（%1 MB 超）。</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>ロガーのヘッダーより短いファイルです。</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>テンプレート %1 は &quot;%2&quot; ロガー用に作成されました。このロガーは &quot;%3&quot; です。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>テンプレート %1 は、このロガーとはセンサーまたはメモリサイズが異なる &quot;%2&quot; ロガー用に作成されました。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>テンプレートを読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>フォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>ホームパス内にファイル名を作成できませんでした。</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>ファイルは正常に保存されました:</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>ロガーの再読み込み: </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>このロガーのデータファイルの先頭と一致しません。</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>内容が破損しているか不完全です。</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>ロガーのデータファイル %1 は読み込まれません: %2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>自動保存で次のファイルを書き込めませんでした:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>パスワードなし</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>新しいパスワードを入力</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>新しいパスワードを再入力</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>ロガーはこのパスワードを保存できません。ÿ 以外の Latin-1 文字を使用してください</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>パスワードの最大長: 16 文字</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>このロガー / ファイルはパスワードで保護されています。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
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
        <translation>正常</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>時刻/日付 (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>測定値数</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>メモ:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>ロガーの PDF テンプレートは書き込まれませんでした: %1「%2」に「%3」が含まれており、ロガーが自身のフィールドと誤認します。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>ロガーの PDF テンプレートは書き込まれませんでした: %1 を置き換えられません。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>ロガーの PDF テンプレートは書き込まれませんでした: p1Lcd ロガーではありません。</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>デバイス名:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>シングルユース 内部温度</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアル番号:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>ソフトウェアバージョン:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>設定トリップ期間:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範囲:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリング間隔:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>開始遅延:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメータ未設定</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時刻:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時刻:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>設定者:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>設定日:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>ロガーの PDF テンプレートは書き込まれませんでした: PDF ライブラリがドキュメントを開始できませんでした。</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様 &amp; 設定</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム (アラーム閾値の上 / 下にあった時間)</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この p1Lcd の精度は -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>この p1Lcd (精度: -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能: 0.01°C (°F)) は Pemto の校正チャンバーで校正されています。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>ロガーの PDF テンプレートは書き込まれませんでした: %1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>この p1Ri (精度: -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能: 0.01°C (°F)) は Pemto の校正チャンバーで校正されています。</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>この p1HT の精度は -40°C～+125°C (-40°F～+257°F) で +/-0.2°C、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この p1Ri の精度は -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>この p1RiH の相対湿度精度は 0～100%RH で標準 1.8 %RH、応答時間 (T63%) は 4s、分解能は 0.01 %RH です。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>ロガーの PDF テンプレートは書き込まれませんでした: Tuvo ロガーではありません。</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>この p1Lcd (精度: -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能: 0.01°C (°F)) は Pemto の環境試験チャンバーで試験されています。</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Pemto ウイルス熱処理プロトコル    ファイル作成日時:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>品質レポート                 ファイル作成日時:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>トリップ番号:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>残りトリップ数:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>総記録数:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高温度:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>トリップ期間:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>範囲内時間:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均キネティック温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時刻:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有効なブックマーク:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時刻:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>使用した標準器は米国国立標準技術研究所 (NIST) にトレーサブルです。機器:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>精度証明: </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>概要 / 統計         ファイル作成日時:</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この p1Lcd の精度は -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>マルチユース 温度/湿度</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>マルチユース 外部温度</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>マルチユース 内部温度</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>湿度 %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>照度 (Lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>この p1Lcd の精度は 0%RH～90%RH で ±2.0%RH です。</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>この p1Lcd の精度は -40°C～+80°C で ±0.3°C です。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>ロガーの PDF テンプレートは書き込まれませんでした: PDF ライブラリがページを追加できませんでした。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>ロガーの PDF テンプレートは書き込まれませんでした: p1LcdRi ロガーではありません。</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>この p1Lcd の精度は -40°C～+80°C で ±0.2°C、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>この p1Lcd の精度は -40°C～+130°C で ±0.3°C です。</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>湿度範囲:</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>この p1Lcd (精度: -40°C～+80°C で +/-0.2°C (-40°F～+176°F で +/-0.6°F)、分解能: 0.01°C (°F)) は Pemto の校正チャンバーで校正されています。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>ロガーの PDF テンプレートは書き込まれませんでした: p1Ri ロガーではありません。</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>マルチユース 高温</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>マルチユース 内部温度/湿度</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>この p1Ri の温度精度は -40°C～+80°C (-40°F～+176°F) で標準 +/-0.2°C、応答時間 (T63%) は 2s、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この p1Ri の精度は -40°C～+80°C で +/-0.3°C (-40°F～+176°F で +/-0.6°F)、分解能は 0.01°C (°F) です。</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>この p1Lcd の相対湿度精度は 0～100%RH で標準 1.8 %RH、応答時間 (T63%) は 4s、分解能は 0.01 %RH です。</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>マルチユース スマートロガー</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>センサーシリアル番号:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>アラームステータス/統計</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>この Rilo (精度: -40°C～-10°C で +/-0.5°C、-10°C～80°C で +/-0.3°C (-40°F～14°F で +/-0.9°F、14°F～176°F で +/-0.6°F)、分解能: 0.01°C (°F)) は Calvirex Recorders の校正チャンバーで温度校正されています。</translation>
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
        <translation>マルチユース</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>開始遅延中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止済み</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>タイマー開始</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電池残量低下</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>メモリフル</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>記録数に到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>タイマー停止</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校正期限:</translation>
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
        <translation>タイプ:</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>累積</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>範囲外</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>上上限:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>上限:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>下限:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>下下限:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>ファイル作成者:</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>選択したロガーの中に、記録のある p1LcdRi ロガーがありません。</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>基準ロガーの記録間隔が 0 秒のため、サイクルにステップがありません。</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>基準ロガーの記録間隔では、サイクルが %1 ステップを超えます。記録同士の時間が離れすぎています。</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>PDF ライブラリがレポートを開始できませんでした。</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>このレポートは次の生データセットを使用して作成されました:</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>サイクル開始:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>サイクル終了:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>サイクル期間:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>ロガー数:</translation>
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
        <translation>使用した標準器は米国国立標準技術研究所 (NIST) にトレーサブルです。</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>ホット &amp; コールドスポット</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>高 &amp; 低スポット</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>キャンセルしました。レポートは書き込まれず、既存のファイルはそのまま残っています。</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>レポートを %1 として保存できませんでした。</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>生データファイル %1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>生データファイルはキャンセルされました。%1 は変更されていません。</translation>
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
        <translation>日付 時刻</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>湿度%</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル番号</translation>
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
        <translation>内部照度 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日付 &amp; 時刻</translation>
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
        <translation>照度 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>周囲温度 (°C)</translation>
    </message>
</context>
<context>
    <name>CSecretStore</name>
    <message>
        <source>The protected store %1 is not used: %2 The credentials and keys kept there are not known, and none can be kept until it is put right.</source>
        <translation>保護されたストア %1 は使用されません: %2 そこに保存された認証情報とキーは不明で、修正されるまで何も保存できません。</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>サーバーが設定されていません。</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>このアドレスはサーバー上にありません。</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>クエリを暗号化できませんでした。</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>サーバー上にアップグレード情報が見つかりません:</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>サーバーへの要求に失敗しました: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>新しい校正係数をダウンロードしました。次回の設定時に Rilo へ転送されます。
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>新しい校正日: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>校正期限: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>サーバー上に校正ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>サーバーからのファイルが大きすぎるため、保存されませんでした。</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>新しいバージョンが利用可能です: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>アップグレードしますか？</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>ダウンロードページを開けませんでした。</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>このアプリケーションは最新です: </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>サーバーからのファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>ロガーが選択されていません</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>サーバーからの %1 の校正ファイルは拒否されました: %2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>サーバーからのファイルはファームウェアイメージではありません: 保存されません (%1)。</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>%1 の校正日</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>%1 の校正日の送信</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>%1 の説明の送信</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>ファームウェア一覧</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>ファームウェアイメージ %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>%1 の校正係数</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>%1 の校正ファイル</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>アップグレードプログラム</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>アップグレード情報</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>種別 %1 の要求</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>このロガーに関する要求が 1 分間に %1 件を超えたため、この要求は送信されませんでした。</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>サーバー要求に失敗しました: %1 (%2)</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>サーバーは %1 のために送信された内容を受け付けませんでした: 応答は「%2」でした。</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>応答が空です。</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>サーバーからの %1 の校正日は拒否されました: %2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>応答が空です。</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>応答は校正情報ではありません。</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>デフォルト設定</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>ホームパス</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>サブフォルダーの作成基準:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>日付 (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>区切り文字 &apos;|&apos; の後をファイル名に使用</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;東部時間 - オンタリオ州 &amp;amp; ケベック州 - ほとんどの地域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>指定地点の現在時刻:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV 区切り文字:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel 小数点:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT 活性化エネルギー (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>開始ボタン遅延 (秒)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>サウンド有効</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>自動更新を無効化</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>テンプレートボタン機能</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>校正更新機能</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>校正日更新機能</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>ユーザーオフセット機能</translation>
    </message>
    <message>
        <source>WYN mode</source>
        <translation>WYN モード</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR Part 11</translation>
    </message>
    <message>
        <source>User Maintenance Mode</source>
        <translation>ユーザー保守モード</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>ロガー検出時</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>タブを切替</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>ファイル名に日時を追加します。</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>PMD 保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT 保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV 保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF 保存</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF を開く</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG 保存</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自動再読込</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>ボタン音</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>アラーム音</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>ダブルチェック</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>色 / 線幅 / テーマ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>曲線 #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>上上限アラーム</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>上限アラーム</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>下限アラーム</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>下下限アラーム</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>画面に合わせてズーム</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>タイトル表示</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>統計表示</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>統計表を表示</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>凡例を表示</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>シリアル番号 (マルチリンク)</translation>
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
        <translation>線スタイル</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>塗りつぶしスタイル</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>データオプション:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>仕様を追加</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>アラームを追加</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>統計を追加</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>データを追加</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>色付き文字</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>色付き背景</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>マルチリンク: 日時で同期</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>マルチリンク: 最初の記録から同期</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF 色 / 線幅</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X &amp;&amp; Y 範囲</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>手動範囲</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>グラフから範囲を取得</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X 開始</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X 終了</translation>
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
        <translation>PDF オプション。</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>このアプリケーションで作成する PDF にデータを追加</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>マルチセレクションレポートに MKT を追加</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>作成時に PDF を開く</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>生データモード</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>内部 T=補正値 / 外部 T=生値</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD 強制点灯</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>調整前校正 (校正ファイルを vMD パスに保存)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>ユーザー / 管理者</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>ユーザー / 管理者設定のパス</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>ローカルマシン</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>リモートパス</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert サーバーアドレス</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP ユーザー名</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP パスワード</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>プロファイル編集</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>テンプレートファイル:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>すべてエクスポート</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>すべてインポート</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>ファイルが 1 MiB を超えています。</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>ファイルに有効な JSON がありません: %1。</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>ファイルにプロファイルの一覧がありません。</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>ファイルのプロファイルが %1 個を超えています。</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>プロファイル %1: &quot;%2&quot; はテキストではありません。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>ファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>指定地点の現在時刻: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 ホームパス</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 校正パス</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 ユーザー / 管理者パス</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>このフォルダーにはユーザー管理を保存できません: %1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>プロファイルを %1 にエクスポートできませんでした。
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>プロファイルを開く</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>%1 のプロファイルはインポートされませんでした。一覧は変更されていません。
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>プロファイル %1: ID は印字可能な文字で、最大 %2 バイトでなければなりません (&quot;ü&quot; のような文字は 2 バイトです)。</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>プロファイル %1 と %2 の ID が同じです: &quot;%3&quot;。</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>プロファイル &quot;%1&quot; は既に ID &quot;%2&quot; を使用しています: ロガーは両者を区別できません。ID は変更されません。</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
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
        <translation>内部湿度 %RH</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>内部照度 Lux</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>周囲温度 °C</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>上上限アラーム:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>上上限 アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>上上限 アラームまでの累積遅延:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>上上限 範囲外時間:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>上限アラーム:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>上限 アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>上限 アラームまでの累積遅延:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>上限 範囲外時間:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>下限アラーム:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>下限 アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>下限 アラームまでの累積遅延:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>下限 範囲外時間:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>下下限アラーム:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>下下限 アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>下下限 アラームまでの累積遅延:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>下下限 範囲外時間:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム (アラーム閾値の上 / 下にあった時間)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメータ未設定</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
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
        <translation>湿度単位:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>湿度範囲:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>照度単位:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>照度範囲:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>デバイス名:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアル番号:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>トリップ番号:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>残りトリップ数:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範囲:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>総記録数:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリング間隔:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>開始遅延:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時刻:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時刻:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>記録期間:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様 &amp; 設定</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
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
        <translation>平均キネティック温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有効なブックマーク:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>トリップ期間:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>範囲内時間:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時刻:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時刻:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>ダウンロード日時:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>センサーシリアル番号:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>積算カウンター:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>タイマー開始</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電池残量低下</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>メモリフル</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>記録数に到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>タイマー停止</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>開始遅延中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止済み</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>マルチユース</translation>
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
        <translation>%1（ロガーの設定）</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>テンプレート:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>テンプレート #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>ユーザー管理 新しいパスワード。
現在のパスワードと、新しいパスワードを 2 回入力してください。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>現在のパスワード:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新しいパスワード:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>ユーザー管理ログイン</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>バックアップから復元...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>ユーザーファイル %1 はプログラムの外部で変更されました: 認証コードが一致しません。ログインは拒否されます。</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>ユーザー管理のキー (%1 の &quot;[UserAdmin] key&quot;) がファイルを書き込んだキーと異なるコンピューターでも、同じ結果になります。</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>ユーザーファイル %1 が破損しています。バックアップから復元するまでログインは拒否されます。</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>バックアップ内の %1 の監査証跡を検証できません。何も復元されませんでした。</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>バックアップが整合性チェックに合格しません。何も復元されませんでした。</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>バックアップ内のユーザーファイルを検証できません。何も復元されませんでした。</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>フォルダーが選択されていません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>フォルダー %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>フォルダー %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>ユーザー管理フォルダーを使用できません: %1 使用できるようになるまでログインは拒否されます。</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>別のフォルダーを使用するには、%1 の [Settings] グループの &quot;filePathUA&quot; を変更するか、そこで &quot;modeRemoteFilePathUA&quot; を 0 にしてこのコンピューター自身のフォルダーを使用してください。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>ユーザー管理のキーを %1 に保存できません。保存できるようになるまでログインは拒否されます。</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>ユーザーファイル %1 がありません。ログインは拒否されます。</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>バックアップを復元できませんでした: %1。何も復元されていません。</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>ユーザーファイル %1 には認証コードがありませんが、そのフォルダーは封印されています: プログラムの外部で置き換えられました。ログインは拒否されます。</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>ユーザーファイル %1 は既知の最新のもの (世代 %3) より古いコピー (世代 %2) です: プログラムの外部で戻されました。ログインは拒否されます。</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>ユーザーファイル %1 は、監査証跡が世代 %2 として記録したものではありません。ログインは拒否されます。</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>管理者はバックアップからユーザー管理を復元できます: 「バックアップから復元...」を押し、そのバックアップの管理者の名前とパスワードでログインしてください。</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>ユーザーファイル %1 は以前のバージョンで書き込まれ、認証コードがありません。管理者のみログインできます。その後ファイルは封印され、以後すべてのコンピューターはこのフォルダーのコードのないユーザーファイルを拒否します。</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>ユーザー管理のキー (%1 の &quot;[UserAdmin] key&quot;) は少なくとも 32 桁 (128 ビット) の 16 進数でなければなりません。フォルダーを共有するすべてのコンピューターがそのようなキーを持つまで、ログインは拒否されます。</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>名前とパスワードはバックアップの管理者のものではありません。何も復元されませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>フォルダー %1 をロックできません。</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>ユーザー管理キーを %1 に保存できません。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>ファイル %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>%1 の名前を %2 に変更できませんでした: %3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>ユーザーファイル %1 は別のユーザー管理フォルダーのものです。ログインは拒否されます。</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>ユーザーファイル %1 (世代 %2) は、このコンピューターが確認した最新のもの (世代 %3) から続いていません: 監査証跡にその間の各世代が記録されていません。ログインは拒否されます。</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>ユーザーファイル %1 (世代 %2) は監査証跡に記録されていません。ログインは拒否されます。</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>置き換えられるユーザーファイルのコピーを %1 として保存できません: %2。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>そのユーザーファイルは別のユーザー管理フォルダーのものです</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>そのユーザーファイル (世代 %1) は記録された最新のもの (世代 %2) でもそれより新しいものでもなく、復元はそれより前に戻れません</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>ユーザーファイル %1 を読み込めません: %2。読み込めるようになるか、バックアップから復元されるまでログインは拒否されます。</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>そのユーザーファイル (世代 %1) は記録された最新のもの (世代 %2) より古いです</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>また、フォルダーにはまだより新しいものがあります</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>また、%1 はその中で有効な管理者ではありません</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>また、監査証跡には %1 がその後削除されたか管理者権限を失ったことが記録されています</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>このコンピューターのユーザー管理のキーはフォルダー %1 のキーではありません: フォルダーの封印されたファイルを一つも検証できません。</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>このコンピューターにはユーザー管理のキーが設定されておらず、フォルダー %1 はキーで封印されています。</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>フォルダーは読み取り専用で開かれます: 何も書き込まれず、ログインは拒否されます。キーは %1 の &quot;[UserAdmin] key&quot; として設定します。フォルダーを共有するすべてのコンピューターに、そこでフォルダーのキーが必要です。</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>それまでログインは拒否されます。</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>フォルダー %1 はキーで封印されています。</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>監査証跡を確認しています...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>RTD テーブルの点 %1 が範囲外です (基準 0～655.35、ロガー値 0～65535)。</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>校正日は 2000 年から 2255 年の間にしてください。</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; はロガーが保持できる年の範囲外です (2000～2255)</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; は日付ではありません (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; は数値ではありません</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; は整数ではありません</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; は日付ではありません (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>校正データが含まれていません</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>行の途中で終わっています</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>&quot;%1&quot; の校正であり、%2 の校正ではありません</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; はロガーには大きすぎます</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; はロガーには小さすぎます: 0 として保存されてしまいます</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 は %3 から %4 の範囲外です</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>トリップ番号:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>残りトリップ数:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>総記録数:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>上上限:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>上限:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>下限:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>下下限:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高温度:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>トリップ期間:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>範囲内時間:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均キネティック温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時刻:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有効なブックマーク:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時刻:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
</context>
<context>
    <name>GraphScaling</name>
    <message>
        <source>Max. #%1</source>
        <comment>the fullest histogram bar</comment>
        <translation>最大 #%1</translation>
    </message>
</context>
<context>
    <name>LoggerState</name>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>停止済み、再起動可能</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>開始遅延中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止済み</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (ファイル)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>校正証明書</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>校正日を更新</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>現在のトリップ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>最大トリップ (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>温度オフセット</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>湿度オフセット</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>リセット回数</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>設定 / アラーム</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>累積</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>上上限</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>下下限</translation>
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
        <translation>サンプリング間隔</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>自動開始時刻</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>自動停止時刻</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>遅延付き手動開始</translation>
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
        <translation>記録期間</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>温度で自動開始</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>遅延あり</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>停止ボタン有効</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>手動再開有効</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED オンデマンド</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD 常時点灯</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>WYN 有効</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>アラーム手動リセット</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>テキストの追加 / 編集</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>再評価</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>すべてに適用</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>保存してデータを更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>確認なし</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>ユーザー / 管理者</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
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
        <translation>パスワードは 6 文字以上で、数字と大文字をそれぞれ 1 文字以上含める必要があります。</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>パスワードの再入力:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>社員番号:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>アカウント有効期限:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>アクセスレベル:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>閲覧者</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>有効？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>パスワード有効期間 (日):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>パスワード期限切れ後にアカウントのロックを解除できるのは:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>監査証跡にメッセージを追加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>自動ログアウトまでの時間 (分)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>監査証跡</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>一括生産</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>生産パス</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>バーコードリーダー有効</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>ロガーを停止</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>PMD 保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT 保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV 保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF 保存</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>ロガーの PDF を保存</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG 保存</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>ファームウェアバージョン確認</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>最小記録数</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>電池電圧</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>リセット回数を確認</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>センサー読み取り (最小/最大, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>日付と時刻を確認 &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>ロガーの電源をオフ</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>校正をクリア</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>サーバーから校正を取得</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>説明番号を加算</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>校正位置</translation>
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
        <translation>段:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>ダブルチェック</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>履歴を確認</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>ロガーを設定</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ファームウェアをアップグレード</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>調整有効</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>校正点 (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>取得、設定 &amp; 構成</translation>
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
        <translation>計算</translation>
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
        <translation>校正情報</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF レポート</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>校正プロセスを開始</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>基準とロガーのトレースを同期</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>初回校正</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>初回</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>調整前</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>調整後</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>vMD パス:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>温度基準ファイル:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>湿度基準ファイル:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF パス:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>安定度 +/-(°C):</translation>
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
        <translation>既定</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>チャンバー</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>チャンバー参照テーブル</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>基準位置</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>ロガーを管理者モードにします。</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>ロガーをユーザーモードにします。</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>データを更新するにはロガーを再接続してください。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>湿度パス:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>温度パス:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>最終パス:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>PMD から証明書</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>ロット用証明書</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>一括証明書</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF 作成</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>シリアル番号:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT 読み込み</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>時刻同期</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>設定から取得</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV 確認</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>証明書作成</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>熱処理レポート</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>全ファイル保存</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>PMD 更新</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>アップグレード確認</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC 同期</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>データロガー / ファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>リカバリーモード</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>リカバリー</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>再評価</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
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
        <translation>アラーム</translation>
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
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <source>Create new p1Lcd file</source>
        <translation>新しい p1Lcd ファイルを作成</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>新しい p2 ファイルを作成</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>テンプレートを読み込む</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>テキスト保存</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>テキストファイルを保存</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel 保存</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel ファイルを保存</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF ファイルを保存</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Rilo</source>
        <translation>Rilo</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>このファイルを閉じる</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>すべてのファイルを閉じる</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>ロガーをプログラム</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>校正日を取得</translation>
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
        <translation>新しい p1 ファイルを作成</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>すべての校正調整を設定</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>すべての校正調整をリセット</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>すべての初回校正を設定</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>すべての初回校正をリセット</translation>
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
        <translation>クラウドから校正を取得</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>校正ファイルを開く</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>生産タブ</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Excel 一括エクスポート</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>テキスト一括エクスポート</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>PDF 一括エクスポート</translation>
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
        <translation>ユーザー / 管理者バックアップ</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>ユーザー / 管理者復元</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>すべての調整前を設定</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>すべての調整前をリセット</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>すべての調整後を設定</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>すべての調整後をリセット</translation>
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
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>新しいパスワードは以前のパスワードと異なる必要があります。</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>自動ログアウト時間を変更: %1 分</translation>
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
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>使用可能なトリップがありません。</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>電池残量低下</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>ロガーの校正をクリア: </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>データロガー</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>サーバーから校正ファイルを取得: </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>校正は設定されていません: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>ロガーに校正を設定: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>校正日を取得: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 校正ファイルを開く</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>新しい校正係数は次回の設定時にロガーへ転送されます。</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>校正を保存しました: </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>校正ファイルを「%1」に書き込めませんでした。</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 ロガー校正パス</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 校正レポート PDF パス</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 基準校正ファイルを開く</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>CalReport 自動: 停止しました！</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>ロガーを設定する権限がありません。</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>データファイルを開いたり閉じたりする権限がありません。</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>環境設定を変更する権限がありません。</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>この操作は管理者のみが行えます。</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>先にロガーのパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>ロガー %1 には何も書き込みません: %2。</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>設定に失敗しました。ロガー: </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>設定タブには別のロガーが表示されています。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>ロガーの PDF テンプレートを作成できませんでした。ロガーには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>ロガーの PDF テンプレートを準備できませんでした。ロガーには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>自動開始時刻を過ぎています。</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>自動停止時刻を過ぎています。</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>ロガーを設定: </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>設定を保存しました。ロガーには書き込まれていません: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>準備完了。ロガーを取り外してください: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>選択した開始オプションは、記録を終了させる自動停止時刻の後に発生する可能性がありますのでご注意ください。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>選択したテンプレートは現在のデバイスと一致しません: </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>テンプレートを読み込めませんでした: </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>このホームパスは存在しません: </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>ファームウェアは接続中のロガーでのみアップグレードできます。</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>画面に合わせてズーム</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>タイトル表示</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>統計表示</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>凡例表示</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>統計テーブル表示</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>グラフをキャプチャ</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>グラフ範囲を温度 PDF に設定</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>グラフ範囲を湿度 PDF に設定</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>レポート開始を設定</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>レポート終了を設定</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>グラフをクリップボードにコピー。</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>保存されていません: </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>何もコピーされませんでした: %1 が作成されていません (PDF 作成)。</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>何もコピーされませんでした: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>データファイルを開く権限がありません。</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>このファイルを開けませんでした:</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>次のファイルを開けませんでした:</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>データファイルではありません: 名前が .pmd で終わっていません。</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>読み取れません: %1。</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>このプログラムが読み取るロガー機種のデータファイルではありません。</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>内容が破損しているか不完全です。</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>生産設定を変更する権限がありません。</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 ホームパス</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>データファイルを保存またはエクスポートする権限がありません。</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>保存しました:</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 名前を付けて保存...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;テキストファイル (*.txt);;Excel ファイル (*.csv);;PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>その間にレコードが閉じられたため、何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>何も書き込まれませんでした。ファイル名の末尾は .pmd、.txt、.csv、.pdf のいずれかにしてください。</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>フォルダーが存在しません: %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>ファイルは読み取り専用です: %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>フォルダーに書き込めません: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>PDF ファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>このレコードはもう開かれていません。</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>この種類のロガーには PDF レポートがありません。</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>このレコードにはレポート用のデータがありません。</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>フォルダー内にファイル名を作成できませんでした。</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>レポートに含まれない、選択された他機種のロガー: %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1: 隣に書き込むデータファイルがありません</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>%2 件中 %1 件のレポートの後でキャンセルしました。残りは書き込まれていません。</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>次のファイルを書き込めませんでした:</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>ログインの失敗が多すぎます。%1 秒待ってから再試行してください。</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 ユーザー: %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>ユーザーファイル %1 を書き込めませんでした。新しいパスワードはプログラム終了までのみ有効です。</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

パスワードが正しくありません。再試行してください...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>ユーザーファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>%1 の監査証跡: 完全、エントリ: %2。</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>%1 の監査証跡: エントリ %2 以降が破損しています。プログラムの外部で変更されました。バックアップから復元してください。</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>%1 の監査証跡: 改ざん防止のない古いファイルです。</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>%1 の監査証跡: エントリはありません。</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>このユーザー名は既に使用されています: </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>この社員番号は既に使用されています: %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 復元元パス</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 バックアップ先パス</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>バックアップ完了。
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
        <translation>バックアップ失敗。
エラー</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>復元失敗。
エラー</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>復元完了。
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
成功
アプリケーションを再起動してください...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新規ファイル...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>再評価: %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>ロガー、データファイル、グラフ、レポート、設定はすべてサーバーなしで動作します。メーカーのページ、更新の確認、校正データの交換、ファームウェアのダウンロードにはそのアドレスが必要です。</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>アドレスはこのファイルの [Server] に設定します。プログラムは起動時に読み込みます:</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>ロガーの電池残量が少なすぎて設定できません。</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>ロガーに記録できるトリップが残っていません。</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>先にロガーの開始方法を選んでください: 「%1」、「%2」または「%3」。</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>先にテンプレートボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>このテンプレートボタンはすでに有効です。</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>このテンプレートボタンはすでに無効です。</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>記録を1つ選択してください: その再評価期間が開いているすべての記録に適用されます。</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>先に校正 ID を入力してください。</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>先に PDF レポート用の既存のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>レポートを書き込み中です。完了を待つか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>この記録はデータファイルで、ロガーではありません: 設定できるのは接続されたロガーだけです。</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>この新しい記録はロガーではありません: 設定できるのは接続されたロガーだけです。</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>ロガーを設定します。
ロガーのメモリ内のデータはすべて消去されます。続行しますか？</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>シリアル番号 %1 の記録は接続されたロガーではありません: 何も書き込みません。</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>設定を %1 に保存できませんでした:
%2
今行った変更は、次にプログラムを起動したときに失われます。</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>書き込まれなかった結合済み校正ファイル:</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>今すぐユーザーファイルを封印しますか?</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>ユーザーファイル %1 を封印できませんでした。</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>監査証跡の破損した日は置き換えられました。それぞれ &quot;.broken-&quot; と復元時刻で終わる名前で横に保管されています: %1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>監査証跡の次の日はまだ破損しているか欠落しています: %1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>アプリケーションを再起動してください...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>全日の監査証跡 (%1): 完全。</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>全日の監査証跡 (%1): 破損した日: %2、欠落した日: %3。バックアップから復元してください (ユーザー / 管理者復元)。</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>監査証跡に書き込めなかったため、次の内容は記録されていません:</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>監査証跡に書き込めなかったため、次の操作は実行されませんでした:</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>ヘッダーのロガー名がモデルバイトとは別のモデルを示しています: どちらとしても読み込みません。</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>ヘッダーが測定値に有効な時刻を与えていません: 開始が日付でないか、記録間隔が 0 です。</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>p2 設定（%1 バイト）より短いファイルです。</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>このフォルダーには最新のユーザーファイルのコピー (世代 %1) が保存されています。今入力した名前とパスワードで復元しますか? バックアップフォルダーから復元するには「いいえ」を選択してください。</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>マーカーがモデルバイトとは別のロガーファミリーのものです: どちらとしても読み込みません。</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>記録が選択されていません: レポートには何も表示されません。</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>何も開かれていません: 保存またはエクスポートする記録がありません。</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>p2 の設定には測定値がありません: データファイルとして保存またはエクスポートされません。</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>コマンドをロガー %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>%1 のログアウトにより、まだ開いていたものが閉じられました: %2。そこで保存されていなかった内容は破棄されました。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>ロガーのパスワード</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>LCD メニュー</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>テンプレートボタン</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>バックアップのユーザーファイルはフォルダーの最新のものより古いため、フォルダーのものが保持されました。監査証跡の各日はバックアップから復元されました。</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>%1 に %2 がバックアップからユーザー管理を復元しました (ユーザーファイル 世代 %3)。</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>%2 件中 %1 件のファイルの後でキャンセルしました。残りは書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1「%2」：%3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>ロガー自身の PDF レポートはこれらの文字を表示できず、代わりに「?」を印刷します：

%1

テキストは入力したとおりに保持され、このプログラムのレポートでは完全に表示されます。それでもこのテキストでロガーを設定しますか？</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>%1 にはまだ管理者がいません。「admin」として空のパスワードでログインし、管理者のパスワードを設定してください。</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>フォルダー %1 は使用中です: ユーザー管理をオンにするには、その管理者の一人としてログインしてください。</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>このコンピューターはユーザー管理フォルダー %1 を初めて開きます: そのユーザーの一人の名前とパスワードでログインしてください。</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>このダイアログを閉じると、このコンピューターのユーザー管理はオフのままになります。</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>このログインは拒否されました: %1 にはまだユーザーファイルがないため、唯一のユーザーはまだパスワードのない「admin」です。「admin」として空のパスワードでログインし、そのパスワードを設定してください。</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>ユーザー管理をオンにできるのは管理者だけです。</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>ユーザー管理はオフのままです: 誰もログインしないうちにログインが閉じられました。何も拒否されず、そのフォルダーには何も書き込まれません。再び開始するには、環境設定で「21CFR Part 11」にチェックを入れてください。</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>このプログラムの実行ではユーザー管理はオンになっていません: 誰もログインしていないため、誰もログアウトされません。</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>ユーザーファイルの世代 %1 は、それによるユーザーの変更とともに取り消されています。</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>ユーザーファイルの世代 %1 から %2 は、それらによるユーザーの変更とともに取り消されています。</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>%1 に %2 が、ユーザーファイル (世代 %3) が既知の最新のもの (世代 %4) より古いバックアップからユーザー管理を復元しました: %5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>ファイルを開いています...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>%1 kB を超えており、設定ファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>含まれるシリアル化された値が、実際の内容より多くを宣言しています。</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>設定ファイルには含まれない種類のシリアル化された値を含んでいます。</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>入れ子が深すぎるシリアル化された値を含んでいます。</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>読み取れません。</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>準備完了: %1 を接続してください...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>準備完了: ロガーを接続してください...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>テンプレートを選択</translation>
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
        <translation>%1 ～ %2</translation>
    </message>
</context>
</TS>
