<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nome da aplicação</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 12/3/2026: edição para Linux + as predefinições do menu LCD mantêm os itens escolhidos + correção da verificação do comprimento da palavra-passe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 18/2/2026: suporte do firmware 4.24 + suporte do firmware 5.21 + correção do eixo da humidade&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 26/1/2026, relatório de validação com seleção múltipla&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 4/1/2026: suporte do firmware 4.06 + suporte do firmware 1.07 + definição da energia de ativação da MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 13/12/2025, suporte do firmware 3.07 + correção da hora de verão na hora de início&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 20/11/2025: correção da verificação do relógio + cópia de segurança e restauro dos dados dos utilizadores + letalidade F0 no relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 29/10/2025: botões de modelo com imagens + gestão de utilizadores com registo de auditoria + fim de sessão automático&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 7/10/2025: modelos de configuração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 15/9/2025: escolha das escalas do PDF para registadores p1LcdRi + perfis de configuração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 23/8/2025: correção do atraso de início superior a um dia&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 1/8/2025: descrição no PDF + definições do menu LCD para registadores p1Lcd + correção da verificação do relógio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 10/7/2025: suporte do firmware 5.17 + correção da hora de verão na hora de início + atraso do botão de início do LCD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 17/6/2025: correção de registadores desligados durante a leitura + suporte do firmware 3.29 + palavra-passe do registador&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 26/5/2025: tempo dentro dos limites&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 4/5/2025: durações dos alarmes nas estatísticas&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 11/4/2025: suporte do firmware 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 20/3/2025: relatório PDF com listagem de dados&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 26/2/2025: correção de registadores desligados durante a leitura + página inicial + exportação TXT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 4/2/2025: suporte do firmware 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 12/1/2025, correção de registadores desligados durante a leitura + verificação de atualizações + correção da posição da legenda do gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 21/12/2024: correção de registos vazios + gravação automática após a descarga&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 29/11/2024, correção de registos vazios&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 6/11/2024, suporte do firmware 1.19 + escolha do fuso horário + suporte do firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 15/10/2024: tradução para português + suporte do firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 23/9/2024: suporte do firmware 1.13 + tradução para neerlandês&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 31/8/2024: correção do separador decimal nas exportações + suporte do firmware 2.08 + correção da verificação do relógio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 9/8/2024: tradução para polaco + tradução para dinamarquês + correção de descrições longas no PDF&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 18/7/2024, suporte do firmware 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 25/6/2024: etiquetas PDF em chinês e japonês + correção da apresentação do atraso de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 3/6/2024: suporte do firmware 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 12/5/2024: registadores nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 20/4/2024: suporte do firmware 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 28/3/2024: correção da duração máxima + registadores Vintor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 6/3/2024, suporte do firmware 4.24 + correção da paginação da tabela do relatório + suporte do firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 13/2/2024: correção do eixo da humidade&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 21/1/2024: série Wd1 + suporte do firmware 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 30/12/2023, registadores Rilo + registadores p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 8/12/2023, correção das estatísticas com uma única amostra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 15/11/2023, suporte do firmware 3.13 + suporte do firmware 4.28 + registadores de caixa Tuvo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 24/10/2023: canal de luz + suporte do firmware 1.29 + gama criogénica&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 2/10/2023, correção da data da próxima calibração + suporte do firmware 4.18 + suporte do firmware 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 10/9/2023: tabela de sondas RTD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 18/8/2023: variantes com sonda externa + correção da paginação da tabela do relatório + correção do aviso de ficheiro guardado&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 27/7/2023, opção de LCD sempre ligado + suporte do firmware 6.02 + suporte do firmware 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 5/7/2023: correção da posição da legenda do gráfico + correção de descrições longas no PDF + opção de sinal sonoro de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 12/6/2023, opção de reinício manual + correção das estatísticas com uma única amostra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 21/5/2023: suporte do firmware 3.15 + opção de botão de paragem + correção da apresentação do atraso de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 29/4/2023: suporte do firmware 1.25 + início por temperatura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 6/4/2023: modo viagem + registo em ciclo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 15/3/2023: suporte do firmware 6.08 + correção do separador CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 21/2/2023: correção do separador CSV + reavaliação num intervalo escolhido&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 29/1/2023: correção das estatísticas com uma única amostra + temas de cor do gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 7/1/2023, exportação JPG do gráfico + suporte do firmware 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 16/12/2022: suporte do firmware 3.13 + cursor e zoom no gráfico + suporte do firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 24/11/2022: correção da verificação após a configuração + marcadores no gráfico + correção do nível de bateria com firmware antigo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 1/11/2022: anotações no gráfico + suporte do firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10/10/2022, registo anual de produção + atualização de firmware a partir do servidor + histórico de firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 18/9/2022: correção do nível de bateria com firmware antigo + correção do pedido de palavra-passe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 26/8/2022: correção da posição da legenda do gráfico + suporte do firmware 4.18 + correção do separador CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 4/8/2022, correção de registos vazios&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 13/7/2022, calibração com até sete pontos + calibração de humidade + suporte do firmware 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 20/6/2022: fusão de calibrações + datas de calibração a partir do servidor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 29/5/2022: relatório de qualidade&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 7/5/2022: suporte do firmware 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 15/4/2022: correção da apresentação do atraso de alarme + declaração de exatidão para um lote + protocolo de tratamento térmico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 23/3/2022: correção da verificação do relógio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 1/3/2022: ficheiro CSV de dados brutos com o relatório de validação&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 7/2/2022, letalidade F0 no relatório + definição da energia de ativação da MKT + relatório de validação com seleção múltipla&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 15/1/2022: correção do atraso de início superior a um dia + cópia de segurança e restauro dos dados dos utilizadores + suporte do firmware 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 24/12/2021: suporte do firmware 4.24 + correção do atraso de início superior a um dia&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 2/12/2021, correção de descrições longas no PDF + correção das estatísticas com uma única amostra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 9/11/2021: fim de sessão automático&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 18/10/2021: botões de modelo com imagens + gestão de utilizadores com registo de auditoria&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 26/9/2021: suporte do firmware 1.21 + modelos de configuração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 3/9/2021: perfis de configuração + correção da paginação da tabela do relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 12/8/2021, escolha das escalas do PDF para registadores p1LcdRi + correção da duração máxima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 21/7/2021: definições do menu LCD para registadores p1Lcd&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 29/6/2021, descrição no PDF + correção dos limites em Fahrenheit + suporte do firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6/6/2021, atraso do botão de início do LCD + suporte do firmware 3.07 + correção das estatísticas com uma única amostra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 15/5/2021, correção da apresentação do atraso de alarme + palavra-passe do registador&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 23/4/2021: correção da data da próxima calibração + tempo dentro dos limites&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 31/3/2021: correção da posição da legenda do gráfico + correção da data da próxima calibração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 9/3/2021, durações dos alarmes nas estatísticas&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 15/2/2021: exportação TXT + relatório PDF com listagem de dados&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 23/1/2021: correção da verificação do relógio + suporte do firmware 3.13 + suporte do firmware 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1/1/2021: página inicial + suporte do firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 10/12/2020: suporte do firmware 4.00 + correção do pedido de palavra-passe + correção da paginação da tabela do relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 18/11/2020, suporte do firmware 5.05 + suporte do firmware 6.14 + verificação de atualizações&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 26/10/2020: correção do nível de bateria com firmware antigo + escolha do fuso horário + gravação automática após a descarga&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 4/10/2020: tradução para neerlandês + tradução para português&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 12/9/2020: tradução para dinamarquês + correção de registadores desligados durante a leitura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 20/8/2020, etiquetas PDF em chinês e japonês + tradução para polaco + suporte do firmware 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 29/7/2020: registadores Vintor + registadores nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7/7/2020: suporte do firmware 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 14/6/2020, correção do pedido de palavra-passe + série Wd1&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 23/5/2020: registadores p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 1/5/2020, correção de descrições longas no PDF + correção da hora de verão na hora de início&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 8/4/2020: registadores Rilo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 17/3/2020: gama criogénica + registadores de caixa Tuvo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 24/2/2020: canal de luz + correção da apresentação do atraso de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2/2/2020: correção do nível de bateria com firmware antigo + suporte do firmware 1.21 + correção do separador decimal nas exportações&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 10/1/2020: correção dos limites em Fahrenheit + tabela de sondas RTD + suporte do firmware 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 19/12/2019: variantes com sonda externa + correção do separador CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 27/11/2019, opção de LCD sempre ligado&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 4/11/2019: correção da paginação da tabela do relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 13/10/2019: opção de sinal sonoro de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 21/9/2019: correção da paginação da tabela do relatório + correção da verificação do relógio + suporte do firmware 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 29/8/2019: correção de descrições longas no PDF + opção de reinício manual + correção da paginação da tabela do relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 7/8/2019: início por temperatura + suporte do firmware 4.12 + opção de botão de paragem&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 16/7/2019: correção do pedido de palavra-passe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 24/6/2019: registo em ciclo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 1/6/2019, modo viagem + suporte do firmware 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 10/5/2019: reavaliação num intervalo escolhido&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 18/4/2019: correção da verificação do relógio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 26/3/2019: exportação JPG do gráfico + temas de cor do gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 4/3/2019: cursor e zoom no gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 10/2/2019, histórico de firmware + anotações no gráfico + marcadores no gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 18/1/2019: atualização de firmware a partir do servidor + suporte do firmware 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 27/12/2018: registo anual de produção&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 5/12/2018: correção da verificação após a configuração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 12/11/2018: datas de calibração a partir do servidor + calibração com até sete pontos + calibração de humidade&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 21/10/2018: fusão de calibrações + correção do nível de bateria com firmware antigo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 29/9/2018, relatório de qualidade + correção do separador decimal nas exportações + correção da duração máxima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 7/9/2018: declaração de exatidão para um lote + suporte do firmware 5.27 + protocolo de tratamento térmico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 15/8/2018: suporte do firmware 2.04 + ficheiro CSV de dados brutos com o relatório de validação&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 24/7/2018, correção de descrições longas no PDF + correção da duração máxima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 2/7/2018: relatório de validação com seleção múltipla&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 9/6/2018: correção do pedido de palavra-passe + suporte do firmware 3.07 + definição da energia de ativação da MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 18/5/2018: correção do aviso de ficheiro guardado&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 26/4/2018: letalidade F0 no relatório&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 3/4/2018, fim de sessão automático + cópia de segurança e restauro dos dados dos utilizadores&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 12/3/2018, gestão de utilizadores com registo de auditoria&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 18/2/2018: correção de registadores desligados durante a leitura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 27/1/2018: suporte do firmware 5.13 + botões de modelo com imagens + correção de registadores desligados durante a leitura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 4/1/2018: modelos de configuração + correção de registadores desligados durante a leitura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 13/12/2017, correção do pedido de palavra-passe + perfis de configuração&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 21/11/2017: correção do nível de bateria com firmware antigo + correção da apresentação do atraso de alarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 29/10/2017: escolha das escalas do PDF para registadores p1LcdRi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 7/10/2017: definições do menu LCD para registadores p1Lcd + suporte do firmware 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Escrito e mantido pela equipa de desenvolvimento do PemtoManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
</context>
<context>
    <name>CAppConfig</name>
    <message>
        <source>The configuration file %1 is not used: %2 The server, the cipher key and the user administration key it sets are not known until it is put right.</source>
        <translation>O ficheiro de configuração %1 não é utilizado: %2 O servidor, a chave de cifra e a chave da gestão de utilizadores que define ficam desconhecidos até ser corrigido.</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>Tabelas de consulta da câmara omitidas de %1: %2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>As tabelas de consulta da câmara %1 foram recusadas: %2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Falha na verificação, registador: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Falha na configuração, registador: </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>o registador não respondeu a tempo ao comando do relógio</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>o registador devolveu uma hora que não pode ser lida</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>o relógio do registador está %1 s adiantado</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>o relógio do registador está %1 s atrasado</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>não foi possível voltar a ler o ficheiro de dados</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>o byte %1 do cabeçalho difere do que foi escrito</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>o PDF do registador difere do que foi escrito</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>não foi possível escrever o comando do relógio</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>não foi possível escrever o PDF do registador</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>não foi possível escrever o ficheiro de dados</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>A verificar o registador: </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>não foi possível escrever os comandos que iniciam a configuração</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>não é um registador que seja relido</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>a unidade do registador não está presente (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>o seu ficheiro de dados já não está na unidade: %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>o ficheiro de dados na unidade não é deste registador: %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>Configuração não verificada, registador: </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>a sua unidade &quot;%1&quot; (%2) desapareceu durante a configuração</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>não foi possível voltar a ler o PDF do registador</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 termina antes do byte %2 do que foi escrito</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 contém mais bytes do que foram escritos, a partir do byte %2</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 devolve o byte %2 como %3 onde foi escrito %4</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>O servidor não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>O servidor respondeu %1 %2.</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>A resposta é maior do que os %1 kB que uma resposta deste tipo pode ter.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>O servidor reencaminhou o pedido para %1, que não é o servidor configurado: o reencaminhamento não foi seguido.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>nenhum endereço</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está cortada</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>O servidor reencaminhou o pedido %1 vezes sem lhe responder (por último para %2): um ciclo de redirecionamentos, que não é seguido mais.</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>O servidor enviou a resposta numa codificação que não foi pedida (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>Não é possível ler a resposta comprimida do servidor: %1.</translation>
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
        <translation>a pasta de definições partilhada %1 não está acessível</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>é recusado (%1); as definições partilhadas não foram guardadas</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>O ficheiro de definições %1 não foi lido e foi posto de parte como %2: %3 O programa inicia com as definições predefinidas.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>Não é possível ler o ficheiro de definições %1: %2 Também não foi possível pô-lo de parte; mova-o e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>O ficheiro de definições partilhado %1 não é utilizado: %2 São utilizadas as definições próprias deste computador.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Não foi escolhido nenhum ficheiro.</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>O ficheiro de calibração %1 foi recusado: %2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>Não contém definições deste programa (nenhum &quot;appVersion&quot; em [Settings]).</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um ficheiro.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>É um pipe com nome, não um ficheiro.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>É um dispositivo, não um ficheiro.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>É um socket, não um ficheiro.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>É uma ligação simbólica, não um ficheiro.</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>É maior do que %1 kB, muito mais do que um ficheiro deste tipo contém.</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>apenas %1 de %2 bytes chegaram ao disco</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>uma alteração fica fora do ficheiro</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>não foi possível escrever o ficheiro por inteiro</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>o valor de %1 não seria relido tal como é</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo de registador:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versão atual do firmware:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Novo ficheiro de firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nova versão do firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Verificar firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>Este registador não aceita ficheiros de firmware.</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>O ficheiro de firmware não pode ser utilizado neste registador.</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>Os dados do registador são guardados em %1</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar atualização de firmware</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Atualização concluída...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>O registador não respondeu em %1 s.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>A aguardar o reinício do registador...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>Foi ligado outro registador em seu lugar: nada foi escrito nele.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>A carregar o firmware...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>A reconfigurar o registador...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>Foi ligado outro registador em seu lugar: nada foi configurado.</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>O registador não está ligado.</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>O ficheiro de firmware não indica nenhuma versão.</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>O número de série do registador não permite formar um nome de ficheiro para a cópia de segurança.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>Não foi possível guardar os dados do registador em %1: nada foi escrito no registador.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Carregar firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Reiniciar registador</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>Não foi possível escrever o firmware no registador.</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>O registador voltou sem o novo firmware: nada foi configurado.</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>Não foi possível ler a cópia de segurança: nada foi configurado.</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>O registador não contém a configuração que foi escrita.</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>Não foi possível escrever a configuração no registador.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>A lista de firmware do servidor não indica nenhum ficheiro de firmware.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>O ficheiro de firmware %1 do servidor não se destina a este registador.</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Atualização de firmware... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>O ficheiro %1 não existe.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>Não foi possível escrever o pedido de atualização no registador</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>Não foi possível escrever o comando do relógio no registador</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>Não foi possível escrever o firmware no registador</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>falta a marca de registo &apos;:&apos;</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>não é um dígito hexadecimal</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>registo demasiado curto</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>o comprimento do registo não corresponde ao seu número de bytes</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>soma de verificação do registo errada</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>Ficheiro de firmware, linha %1: %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>dados após o registo final</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>registo de endereço estendido sem dois bytes de dados</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>Ficheiro de firmware: falta o registo final</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Ficheiro de firmware: a última linha não é o registo final %1</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Não é possível abrir o ficheiro de firmware %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Não é possível ler o ficheiro de firmware %1: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>O ficheiro de firmware %1 é demasiado grande</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Não é possível escrever a imagem de firmware %1: %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>A imagem de firmware tem %1 bytes; este registador precisa de %2</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>A imagem de firmware está danificada (palavra de controlo errada em %1)</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>Este modelo de registador não aceita imagens de firmware</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>O ficheiro de firmware %1 é demasiado grande para este registador</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 não é um ficheiro de firmware (*.hex, *.pmf)</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>O firmware destina-se à versão de hardware %1; este registador tem a versão de hardware %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>O ficheiro de firmware %1 tem o nome da versão %2 mas contém a versão %3</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 não designa nenhuma imagem de firmware de um modelo e versão de registador</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>O ficheiro de firmware %1 não é para este registador: o nome de um ficheiro de firmware %2 começa por &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 não é o ficheiro de dados deste registador</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>O firmware para a versão de hardware %1 não é adequado a este registador (versão de hardware %2)</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>A imagem de firmware destina-se à versão de hardware %1 e não à %2</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>Não foi possível anunciar o carregamento do firmware ao registador</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>O registador não recebeu ordem para adotar o novo firmware</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>Falha ao escrever o firmware no registador</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>O ficheiro de bloqueio %1 está a ser mantido por outro programa desde %2.</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>O ficheiro de bloqueio %1 está a ser mantido por %2 no computador %3 (processo %4) desde %5.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>Não é possível escrever o ficheiro de bloqueio %1: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Não é possível usar o ficheiro de bloqueio %1: %2.</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>não contém nenhum bloqueio</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>O PemtoManager já está em execução.</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>Vai abrir %1.</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>Não foi possível pedir-lhe que abrisse %1.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Certifique-se de que escolhe o fuso horário local correto.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Para alterar o fuso horário, vá a &quot;Preferências&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor atual</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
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
        <translation># Registos</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Hora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Início / Paragem</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opções LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostrar alarmes</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar temp./hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grande / Temp. pequena</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostrar temp./30s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Escalas PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Definir máx. / mín.</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>a sua unidade (%1) desapareceu</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>a sua unidade &quot;%1&quot; (%2) desapareceu</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Não é possível ler o modelo PDF do registador %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 não é um ficheiro PDF.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>O modelo PDF do registador %1 é demasiado grande: o registador não consegue endereçar todos os seus campos.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>O modelo PDF do registador %1 contém caracteres sem escape; não consegue manter o seu tamanho.</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Não é possível escrever o modelo PDF do registador %1: %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Não pode ser lido: %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>É demasiado grande para ser o ficheiro de dados de um registador (mais de %1 MB).</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>É mais curto do que o cabeçalho de um registador.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>O modelo %1 foi criado para um registador &quot;%2&quot;; este registador é um &quot;%3&quot;. Nada foi carregado.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>O modelo %1 foi criado para um registador &quot;%2&quot; com outros sensores ou outro tamanho de memória do que este. Nada foi carregado.</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Não foi possível ler o modelo: %1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Não foi possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>Não foi possível formar nenhum nome de ficheiro dentro da pasta principal.</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Os ficheiros foram guardados com êxito:</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Recarregar registador: </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>Não começa como os ficheiros de dados deste registador.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>O conteúdo está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>O ficheiro de dados %1 do registador não é lido: %2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>A gravação automática não conseguiu escrever estes ficheiros:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Sem palavra-passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Definir palavra-passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Introduza a nova palavra-passe</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Introduza novamente a nova palavra-passe</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>O registador não consegue guardar esta palavra-passe: utilize caracteres Latin-1 diferentes de ÿ</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Comprimento máximo da palavra-passe: 16 caracteres</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Este registador / ficheiro está protegido por palavra-passe.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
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
        <translation>MB</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>MA</translation>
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
        <translation>Hora/Data (dd/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Leituras</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>O modelo PDF do registador não foi escrito: %1 &quot;%2&quot; contém &quot;%3&quot;, que o registador tomaria por um dos seus próprios campos.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>O modelo PDF do registador não foi escrito: %1 não pode ser substituído.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>O modelo PDF do registador não foi escrito: não é um registador p1Lcd.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Temp. int. uso único</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versão do software:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Dur. viagem conf.:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidade temp.:</translation>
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
        <translation>Gama temp.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de amostragem:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parâmetro não definido</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurado por:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurado em:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>O modelo PDF do registador não foi escrito: a biblioteca PDF não conseguiu iniciar um documento.</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Características &amp; configuração</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima / abaixo dos alarmes)</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Lcd tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Este p1Lcd, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>O modelo PDF do registador não foi escrito: não foi possível guardar %1.</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Este p1Ri, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Pemto.</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1HT tem uma exatidão de +/-0.2°C de -40°C a +125°C (-40°F a +257°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Ri tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este p1RiH tem uma exatidão típica de humidade relativa de 1.8 %RH de 0 a 100%RH, um tempo de resposta (T63%) de 4s e uma resolução de 0.01 %RH.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>O modelo PDF do registador não foi escrito: não é um registador Tuvo.</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>Este p1Lcd, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi testado na câmara climática da Pemto.</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocolo Pemto de inativação térmica de vírus    Ficheiro criado:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Relatório de qualidade                 Ficheiro criado em:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de registos:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duração da viagem:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo dentro dos limites:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Parado em:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>O equipamento de referência utilizado é rastreável ao National Institute of Standards and Technology. Dispositivo:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Declaração de exatidão: </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Resumo / Estatísticas         Ficheiro criado em:</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Lcd tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Temp/Hum multiuso</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Temp. ext. multiuso</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Temp. int. multiuso</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humidade %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Este p1Lcd tem uma exatidão de ±2.0%RH de 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Este p1Lcd tem uma exatidão de ±0.3°C de -40°C a +80°C.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>O modelo PDF do registador não foi escrito: a biblioteca PDF não conseguiu adicionar uma página.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>O modelo PDF do registador não foi escrito: não é um registador p1LcdRi.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Lcd tem uma exatidão de ±0.2°C de -40°C a +80°C e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Este p1Lcd tem uma exatidão de ±0.3°C de -40°C a +130°C.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Gama hum.:</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Este p1Lcd, com uma exatidão de +/-0.2°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>O modelo PDF do registador não foi escrito: não é um registador p1Ri.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Alta temp. multiuso</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Temp/Hum int. multiuso</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Ri tem uma exatidão típica de temperatura de +/-0.2°C de -40°C a +80°C (-40°F a +176°F), um tempo de resposta (T63%) de 2s e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Ri tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este p1Lcd tem uma exatidão típica de humidade relativa de 1.8 %RH de 0 a 100%RH, um tempo de resposta (T63%) de 4s e uma resolução de 0.01 %RH.</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Registador inteligente multiuso</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N.º de série do sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Estado dos alarmes/Estatísticas</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Este Rilo, com uma exatidão de +/-0.5°C de -40°C a -10°C e de +/-0.3°C de -10°C a 80°C (+/-0.9°F de -40°F a 14°F, +/-0.6°F de 14°F a 176°F) e uma resolução de 0.01°C (°F), foi calibrado em temperatura na câmara de calibração da Calvirex Recorders.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidade máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidade mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidade média:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiplo</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>H. verão</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Em atraso de início</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de início</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Registos atingido</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de paragem</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Próxima calibração:</translation>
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
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fora dos lim.</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>MA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>MB:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Ficheiro criado por:</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Nenhum dos registadores selecionados é um p1LcdRi com dados registados.</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>O intervalo do registador de referência é de 0 s, pelo que o ciclo não tem passos.</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Com o intervalo do registador de referência, o ciclo tem mais de %1 passos: os registos estão demasiado afastados.</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>A biblioteca PDF não conseguiu iniciar o relatório.</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Este relatório foi gerado com o seguinte conjunto de dados brutos:</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Início do ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fim do ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duração do ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Registadores:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Máximo:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Mínimo:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>O equipamento de referência utilizado é rastreável ao National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Pontos quentes &amp; frios</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Pontos altos &amp; baixos</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Cancelado: nenhum relatório foi escrito e os ficheiros já existentes foram mantidos.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Não foi possível guardar o relatório como %1.</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Não foi possível escrever o ficheiro de dados brutos %1: %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>O ficheiro de dados brutos foi cancelado; %1 ficou inalterado.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interno:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Externo:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Data hora</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>H.R.%</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de série</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humidade interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luz interna (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; hora</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura externa (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Humidade (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura ambiente (°C)</translation>
    </message>
</context>
<context>
    <name>CSecretStore</name>
    <message>
        <source>The protected store %1 is not used: %2 The credentials and keys kept there are not known, and none can be kept until it is put right.</source>
        <translation>O armazenamento protegido %1 não é utilizado: %2 As credenciais e chaves ali guardadas não são conhecidas, e nenhuma pode ser guardada até ser corrigido.</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>Nenhum servidor está configurado.</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>O endereço não existe no servidor.</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>Não foi possível cifrar a consulta.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Não foram encontradas informações de atualização no servidor:</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>Falha no pedido ao servidor: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>Foram descarregados novos coeficientes de calibração, que serão transferidos para o Rilo na próxima configuração.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>A nova data de calibração é: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>A data da próxima calibração é: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>O ficheiro de calibração não foi encontrado no servidor.</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>O ficheiro do servidor é demasiado grande: não foi guardado.</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Está disponível uma nova versão: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Pretende instalar esta atualização?</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Não foi possível abrir a página de transferência.</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Esta aplicação está atualizada: </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>Não foi possível guardar o ficheiro do servidor: %1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>nenhum registador está selecionado</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>é demasiado grande</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>O ficheiro de calibração do servidor para %1 foi recusado: %2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>O ficheiro do servidor não é uma imagem de firmware: não guardado (%1).</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>as datas de calibração de %1</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>envio das datas de calibração de %1</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>envio da descrição de %1</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>a lista de firmware</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>a imagem de firmware %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>os coeficientes de calibração de %1</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>o ficheiro de calibração de %1</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>o programa de atualização</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>as informações de atualização</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>o pedido do tipo %1</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>mais de %1 pedidos sobre este registador num minuto; este não foi enviado.</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>Falha no pedido ao servidor: %1 (%2)</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>O servidor não aceitou o que foi enviado para %1: respondeu &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>a sua resposta está vazia.</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>As datas de calibração do servidor para %1 foram recusadas: %2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>a resposta está vazia.</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>a resposta não é uma informação de calibração.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Pasta principal</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Criar subpasta por:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (aaaammdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nome de ficheiro após o separador &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hora do Leste - Ontário &amp;amp; Quebeque - maioria dos locais&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Hora atual no local indicado:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unidade de temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV do Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimal do Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia de ativação MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Atraso botão início (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Som ativado</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Sem atualização auto.</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Módulo botões de modelo</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Módulo atualiz. calibração</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Módulo atualiz. datas calib.</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>Módulo offset do utilizador</translation>
    </message>
    <message>
        <source>WYN mode</source>
        <translation>Modo WYN</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR parte 11</translation>
    </message>
    <message>
        <source>User Maintenance Mode</source>
        <translation>Modo manutenção utilizador</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Ao detetar um registador</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Mostrar separador</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Adicionar data e hora ao nome do ficheiro.</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Guardar PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registador</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarga auto.</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Sinal botão</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Sinal alarme</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dupla verificação</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Cor / Espessura / Temas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarme muito alto</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarme alto</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarme baixo</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarme muito baixo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Ajustar ao ecrã</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Número de série (multiligação)</translation>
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
        <translation>Estilo linhas</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Estilo preenchido</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opções de dados:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Adicionar características</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Adicionar alarmes</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Adicionar estatísticas</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Adicionar dados</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sem cores</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texto colorido</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fundo colorido</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multiligação por data e hora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multiligação desde o primeiro registo</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Cor / Espessura PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Escalas X &amp;&amp; Y do PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Escala manual</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Obter escala do gráfico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Início X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Fim X</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y máx. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y mín. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidade</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y máx. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y mín. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opções PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Adicionar dados ao PDF gerado por esta aplicação</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Adicionar MKT ao relatório de seleção múltipla</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Abrir o PDF após a criação</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modo dados brutos</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T int.=ajustada / T ext.=bruta</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forçar LCD ligado</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Calibração tal como encontrado (guardar o ficheiro de calibração no caminho vMD)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilizador / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Caminho das definições Utilizador / Admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Computador local</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Caminho remoto</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Endereço do servidor CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Utilizador FTP do CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Palavra-passe FTP do CalCert</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Edição de perfis</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Ficheiro de modelo:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar tudo</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importar tudo</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>O ficheiro é maior do que 1 MiB.</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>O ficheiro não contém JSON válido: %1.</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>O ficheiro não contém uma lista de perfis.</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>O ficheiro contém mais de %1 perfis.</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Perfil %1: &quot;%2&quot; não é um texto.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Não é possível ler o ficheiro: %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Não é possível escrever o ficheiro: %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Hora atual no local indicado: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Pasta principal</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Reinicie a aplicação.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Caminho de calibração</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Caminho Utilizador / Admin</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Esta pasta não pode conter a gestão de utilizadores: %1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Guardar perfis</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Ficheiros JSON (*.json);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>Os perfis não foram exportados para %1.
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Abrir perfis</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>Os perfis de %1 não foram importados; a lista não foi alterada.
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>Perfil %1: o ID tem de ser imprimível e ter no máximo %2 bytes (uma letra como &quot;ü&quot; ocupa dois).</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>Os perfis %1 e %2 têm o mesmo ID &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>O perfil &quot;%1&quot; já tem o ID &quot;%2&quot;: um registador não os conseguiria distinguir. O ID mantém-se como estava.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>T. interna °C</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>T. externa °C</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>H.R. interna %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interna</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>T. ambiente °C</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarme muito alto:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme muito alto:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Atraso total antes do alarme muito alto:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fora dos limites (muito alto):</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarme alto:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme alto:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Atraso total antes do alarme alto:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fora dos limites (alto):</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarme baixo:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme baixo:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Atraso total antes do alarme baixo:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fora dos limites (baixo):</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarme muito baixo:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme muito baixo:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Atraso total antes do alarme muito baixo:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fora dos limites (muito baixo):</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima / abaixo dos alarmes)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parâmetro não definido</translation>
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
        <translation>Unidade hum.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Gama hum.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unidade lux:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Gama luz:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidade temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Gama temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de registos:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de amostragem:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Duração do registo:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibração:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Características &amp; configuração</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética média:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duração da viagem:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tempo dentro dos limites:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Parado em:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Descarregado em:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N.º de série do sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de início</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Registos atingido</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de paragem</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Em atraso de início</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiplo</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>T.máx.</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>T.mín.</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>T.méd.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>H.máx.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>H.mín.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>H.méd.</translation>
    </message>
    <message>
        <source>%1 (logger&apos;s setting)</source>
        <translation>%1 (definição do registador)</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modelo n.º %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nova palavra-passe da gestão de utilizadores.
Introduza a palavra-passe antiga e duas vezes a nova.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Palavra-passe antiga:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nova palavra-passe:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Início de sessão da gestão de utilizadores</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>Restaurar a partir de cópia de segurança...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 foi alterado fora do programa: o seu código de autenticação não corresponde. Os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>Um computador cuja chave da gestão de utilizadores (&quot;[UserAdmin] key&quot; em %1) difere da que escreveu o ficheiro obtém o mesmo resultado.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>O ficheiro de utilizadores %1 está danificado. Os inícios de sessão serão recusados até ser restaurado a partir de uma cópia de segurança.</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>O registo de auditoria de %1 na cópia de segurança não é verificado. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>A cópia de segurança não passa a verificação de integridade. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>O ficheiro de utilizadores da cópia de segurança não é verificado. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>Nenhuma pasta escolhida.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Não é possível encontrar a pasta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Não é possível escrever na pasta %1.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>Não é possível utilizar a pasta da gestão de utilizadores: %1 Os inícios de sessão serão recusados até ser possível.</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>Para utilizar outra pasta, altere &quot;filePathUA&quot; no grupo [Settings] de %1, ou defina aí &quot;modeRemoteFilePathUA&quot; como 0 para utilizar a pasta própria deste computador.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>Não é possível guardar a chave da gestão de utilizadores em %1. Os inícios de sessão serão recusados até ser possível.</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 está em falta. Os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>Não foi possível restaurar a cópia de segurança: %1. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 não tem código de autenticação, embora a sua pasta esteja selada: foi substituído fora do programa. Os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 é uma cópia mais antiga (geração %2) do que a mais recente conhecida (geração %3): foi reposto fora do programa. Os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 não é o que o registo de auditoria registou para a sua geração %2. Os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>Um administrador pode restaurar a gestão de utilizadores a partir de uma cópia de segurança: prima &quot;Restaurar a partir de cópia de segurança...&quot; e inicie sessão com o nome e a palavra-passe de um administrador dessa cópia.</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>O ficheiro de utilizadores %1 foi escrito por uma versão anterior e não tem código de autenticação. Só um administrador pode iniciar sessão; o ficheiro é então selado e, a partir daí, cada computador recusa um ficheiro de utilizadores desta pasta sem o seu código.</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>A chave da gestão de utilizadores (&quot;[UserAdmin] key&quot; em %1) tem de ser um número hexadecimal com pelo menos 32 dígitos (128 bits). Os inícios de sessão são recusados até cada computador que partilha a pasta ter uma chave assim.</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>O nome e a palavra-passe não são os de um administrador da cópia de segurança. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>Não é possível bloquear a pasta %1.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>Não é possível guardar a chave da gestão de utilizadores em %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Não é possível escrever o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>Não foi possível renomear %1 para %2: %3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 pertence a outra pasta de gestão de utilizadores. Os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 (geração %2) não decorre do mais recente que este computador viu (geração %3): o registo de auditoria não regista cada geração intermédia. Os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>O ficheiro de utilizadores %1 (geração %2) não está registado no registo de auditoria. Os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>Não é possível guardar como %1 uma cópia do ficheiro de utilizadores que substitui: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>o seu ficheiro de utilizadores pertence a outra pasta de gestão de utilizadores</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>o seu ficheiro de utilizadores (geração %1) não é o mais recente registado (geração %2) nem mais recente, e um restauro não pode recuar para antes dele</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Não é possível ler o ficheiro de utilizadores %1: %2. Os inícios de sessão serão recusados até ser possível lê-lo ou até ser restaurado a partir de uma cópia de segurança.</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>o seu ficheiro de utilizadores (geração %1) é mais antigo do que o mais recente registado (geração %2)</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>e a pasta ainda contém um mais recente</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>e %1 não é nele um administrador ativo</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>e o registo de auditoria regista que %1 foi removido ou perdeu o direito de administrador depois dele</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>A chave da gestão de utilizadores deste computador não é a chave da pasta %1: não verifica nenhum dos ficheiros selados da pasta.</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>Não está configurada nenhuma chave da gestão de utilizadores neste computador, e a pasta %1 está selada com uma chave.</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>A pasta é aberta só para leitura: nada é escrito nela e os inícios de sessão são recusados. A chave define-se como &quot;[UserAdmin] key&quot; em %1; cada computador que partilha a pasta precisa aí da chave da pasta.</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>Até lá, os inícios de sessão são recusados.</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>A pasta %1 está selada com uma chave.</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>A verificar o registo de auditoria...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>O ponto %1 da tabela RTD está fora do intervalo (referência 0 a 655.35, valor do registador 0 a 65535).</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>As datas de calibração devem estar entre 2000 e 2255.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; está fora dos anos que um registador pode guardar (2000 a 2255)</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; não é uma data (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; não é um número</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; não é uma data (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>não contém nenhuma calibração</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>termina a meio de uma linha</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>é a calibração de &quot;%1&quot;, não de %2</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; é demasiado grande para o registador</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; é demasiado pequeno para o registador: seria guardado como 0</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 está fora de %3 a %4</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens restantes:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de registos:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>MA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>MB:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duração da viagem:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo dentro dos limites:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado em:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Parado em:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
</context>
<context>
    <name>GraphScaling</name>
    <message>
        <source>Max. #%1</source>
        <comment>the fullest histogram bar</comment>
        <translation>Máx. #%1</translation>
    </message>
</context>
<context>
    <name>LoggerState</name>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Parado, pronto a reiniciar</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>em atraso</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (ficheiro)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Definições gerais</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibração</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Atualizar datas de calibração</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viagem atual</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viagem máx. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data de calibração:</translation>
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
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibração:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset hum.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Reinícios</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuração / Alarmes</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Muito baixo</translation>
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
        <translation>Int. amostragem</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Paragem automática</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Início manual com atraso</translation>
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
        <translation>Duração do registo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Início auto. por temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>com atraso</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Botão de paragem ativo</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Reinício manual ativo</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED a pedido</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD sempre ligado</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>WYN ativo</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Rearme manual de alarmes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Adicionar / editar texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reavaliação</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Guardar e atualizar dados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Sem pedido</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilizador / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome próprio:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apelido:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>A palavra-passe deve ter pelo menos 6 caracteres, incluindo no mínimo 1 algarismo e 1 letra maiúscula.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Repetir palavra-passe:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID funcionário:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>A conta expira:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nível de acesso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Observador</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Ativo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Validade palavra-passe (dias):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Depois de a palavra-passe expirar, a conta pode ser desbloqueada por:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Adicionar mensagem ao registo de auditoria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tempo até terminar sessão (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Registo de auditoria</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produção por lotes</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Caminho de produção</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Leitor de código de barras ativo</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Parar registador</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Guardar PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Guardar PDF do registador</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Verificar versão firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>N.º reg. mín.</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Verificar # reinícios</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Ler sensor (mín/máx, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verificar data e hora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Desligar o registador</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Apagar calibração</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Obter calibração do servidor</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. desc. #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posição cal.</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Linha:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Nív.:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dupla verificação</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verificar histórico</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurar o registador</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajuste ativo</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Pontos de calibração (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Ler, definir &amp; configurar</translation>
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
        <translation># Pontos:</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidade</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informações de calibração</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Relatório PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Iniciar o processo de calibração</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizar curvas de referência e do registador</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Primeira calibração</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Tal como encontrado</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Tal como deixado</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>Caminho vMD:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Fich. ref. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Fich. ref. H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Caminho PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Estabilidade +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Pontos:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exatidão +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Hum. Tmín/tMáx</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Pred.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Ajus</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabela de consulta da câmara</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Localização de referência</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Colocar o registador no modo Admin.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Colocar o registador no modo Utilizador.</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Volte a ligar o registador para atualizar os dados.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fundir</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Caminho hum.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Caminho temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Caminho final:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>Declaração a partir de PMD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Declaração para lote</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Declaração por lotes</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Criar PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N.º de série:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Ler CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. hora</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Obter da config.</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Verificar CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Criar declaração</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Relatório térmico</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos os ficheiros</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>Atualizar PMD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Verificar atualização</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincr. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registadores / Ficheiros</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Modo de recuperação</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Reavaliar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>depuração</translation>
    </message>
    <message>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <source>Create new p1Lcd file</source>
        <translation>Criar novo ficheiro p1Lcd</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>Criar novo ficheiro p2</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carregar modelo</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Guardar ficheiro de texto</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Guardar Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Guardar ficheiro Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar ficheiro PDF</translation>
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
        <translation>Fechar este ficheiro</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fechar todos os ficheiros</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guia do utilizador</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programar registador</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obter datas de calibração</translation>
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
        <translation>Criar novo ficheiro p1</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Ativar ajuste de calibração em todos</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Desativar ajuste de calibração em todos</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Ativar «Primeira calibração» em todos</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Desativar «Primeira calibração» em todos</translation>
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
        <translation>Obter calibração da nuvem</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Abrir ficheiro de calibração</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Separador Produção</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exportar lote para Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exportar lote para texto</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exportar lote para PDF</translation>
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
        <translation>Cópia de segurança Utilizador / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restaurar Utilizador / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Ativar «Tal como encontrado» em todos</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Desativar «Tal como encontrado» em todos</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Ativar «Tal como deixado» em todos</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Desativar «Tal como deixado» em todos</translation>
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
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>A nova palavra-passe deve ser diferente das palavras-passe anteriores.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Tempo até terminar sessão alterado: %1 min</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>máx.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória utilizada:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Não há mais viagens disponíveis.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. amb.</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Apagar a calibração do registador: </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registador de dados</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obter o ficheiro de calibração do servidor: </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>Calibração não aplicada: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Aplicar a calibração ao registador: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Obter datas de calibração: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Abrir ficheiros de calibração</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Os novos coeficientes de calibração serão transferidos para o registador na próxima configuração.</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>Calibração guardada: </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Não foi possível escrever o ficheiro de calibração em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Caminho de calibração do registador</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Caminho PDF do relatório de calibração</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Abrir ficheiro de calibração de referência</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>CalReport auto: parado!</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Não tem permissão para configurar registadores.</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>Não tem permissão para abrir ou fechar ficheiros de dados.</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>Não tem permissão para alterar as preferências.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Só um administrador pode fazer isto.</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Introduza primeiro a palavra-passe do registador.</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Nada é escrito no registador %1: %2.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Falha na configuração, registador: </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>O separador de configuração mostra outro registador: nada foi escrito.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Não foi possível criar o modelo PDF do registador: nada foi escrito no registador.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Não foi possível preparar o modelo PDF do registador: nada foi escrito no registador.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>A hora de início automático já passou.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>A hora de paragem automática já passou.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurar registador: </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Configuração guardada, nada foi escrito em nenhum registador: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, desligue o registador: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Atenção: escolheu opções de início que podem ocorrer depois de atingida a hora de paragem automática, que termina o registo.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>O modelo selecionado não corresponde ao dispositivo atual: </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>Não foi possível ler o modelo: </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta pasta principal não existe: </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>O firmware só pode ser atualizado num registador ligado.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar ao ecrã</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Repor zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturar gráfico</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Definir o intervalo do gráfico para o PDF de temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Definir o intervalo do gráfico para o PDF de humidade</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Definir início do relatório</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Definir fim do relatório</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar gráfico para a área de transferência.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Não guardado: </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Nada foi copiado: %1 não foi criado (Criar PDF).</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>Nada foi copiado: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>Não tem permissão para abrir ficheiros de dados.</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>Não foi possível abrir este ficheiro:</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>Não foi possível abrir estes ficheiros:</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>Não é um ficheiro de dados: o nome não termina em .pmd.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Não pode ser lido: %1.</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>Não é o ficheiro de dados de um modelo de registador que este programa lê.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>O conteúdo está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>Não tem permissão para alterar as definições de produção.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Pasta principal</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>Não tem permissão para guardar ou exportar ficheiros de dados.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Guardar ficheiro como...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Ficheiros de texto (*.txt);;Ficheiros Excel (*.csv);;Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>O registo foi entretanto fechado; nada foi escrito.</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Nada foi escrito: o nome tem de terminar em .pmd, .txt, .csv ou .pdf.</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>A pasta não existe: %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>O ficheiro é só de leitura: %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>Não é possível escrever na pasta: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>Não foi possível escrever o ficheiro PDF: %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>O registo já não está aberto.</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Não existe relatório PDF para este tipo de registador.</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>O registo não contém dados para um relatório.</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>Não foi possível formar nenhum nome de ficheiro dentro da pasta.</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Registadores selecionados de outro modelo, excluídos do relatório: %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1: não há nenhum ficheiro de dados junto ao qual escrever</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Cancelado após %1 de %2 relatórios; os restantes não foram escritos.</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>Não foi possível escrever estes ficheiros:</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>Demasiadas tentativas de início de sessão falhadas. Aguarde %1 s antes da próxima tentativa.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utilizador: %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Não foi possível escrever o ficheiro de utilizadores %1. A nova palavra-passe só é válida até o programa terminar.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Atenção!

Palavra-passe incorreta, tente novamente...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro de utilizadores %1.</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Registo de auditoria de %1: intacto, entradas: %2.</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Registo de auditoria de %1: QUEBRADO a partir da entrada %2. Foi alterado fora do programa; restaure-o a partir de uma cópia de segurança.</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Registo de auditoria de %1: ficheiro antigo sem proteção contra adulteração.</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>Registo de auditoria de %1: sem entradas.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nome de utilizador já existe: </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>Este número de funcionário já existe: %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Caminho de restauro</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Caminho de destino da cópia de segurança</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Cópia de segurança concluída.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Operação bem-sucedida</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Falha na cópia de segurança.
Erro</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Falha no restauro.
Erro</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Restauro concluído.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Operação bem-sucedida
Reinicie a aplicação...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Novo ficheiro...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Reavaliação: %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Registadores, ficheiros de dados, gráficos, relatórios e configuração funcionam todos sem ele. A página do fabricante, a verificação de atualizações, a troca de calibração e a descarga de firmware precisam do seu endereço.</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>O endereço define-se neste ficheiro, em [Server]; o programa lê-o ao iniciar:</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>A bateria do registador está demasiado fraca para o configurar.</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>O registador não tem mais viagens para registar.</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Escolha primeiro como o registador inicia: &quot;%1&quot;, &quot;%2&quot; ou &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>Clique primeiro num botão de modelo.</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>Este botão de modelo já está ativado.</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>Este botão de modelo já está desativado.</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Selecione um registo: a sua janela de reavaliação é então aplicada a todos os registos abertos.</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>Introduza primeiro o ID de calibração.</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Escolha primeiro uma pasta existente para os relatórios PDF.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>Ainda está a ser escrito um relatório: aguarde ou cancele-o.</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>Este registo é um ficheiro de dados, não um registador: só é possível configurar um registador ligado.</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>Este novo registo não é um registador: só é possível configurar um registador ligado.</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>O registador vai ser configurado.
Todos os dados na memória do registador serão apagados. Deseja continuar?</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>O registo com o número de série %1 não é um registador ligado: nada é escrito.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>Não foi possível guardar as preferências em %1:
%2
As alterações feitas agora perdem-se quando o programa for iniciado de novo.</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>Ficheiros de calibração combinados não escritos:</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>Selar agora o ficheiro de utilizadores?</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>Não foi possível selar o ficheiro de utilizadores %1.</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>Foram substituídos dias quebrados do registo de auditoria; cada um é mantido ao lado com um nome terminado em &quot;.broken-&quot; e a hora do restauro: %1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>Estes dias do registo de auditoria continuam quebrados ou em falta: %1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Reinicie a aplicação...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>Registo de auditoria de todos os dias (%1): intacto.</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>Registo de auditoria de todos os dias (%1): dias quebrados: %2; dias em falta: %3. Restaure-os a partir de uma cópia de segurança (Restaurar Utilizador / Admin).</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>Não foi possível escrever o registo de auditoria, pelo que isto não ficou registado:</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>Não foi possível escrever o registo de auditoria, pelo que isto não foi feito:</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>O seu cabeçalho indica um registador de outro modelo que o seu byte de modelo: não é lido como nenhum deles.</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>O seu cabeçalho não dá uma hora válida às leituras: o início não é uma data ou o intervalo é 0.</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>É mais curto do que uma configuração p2 (%1 bytes).</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>A pasta guarda uma cópia do seu ficheiro de utilizadores mais recente (geração %1). Restaurá-la com o nome e a palavra-passe acabados de introduzir? Escolha Não para restaurar antes a partir de uma pasta de cópia de segurança.</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>O seu marcador pertence a outra família de registadores que o seu byte de modelo: não é lido como nenhum deles.</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>Nenhum registo está selecionado: o relatório não mostraria nada.</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>Nada está aberto: não há nenhum registo para guardar ou exportar.</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>Uma configuração p2 não contém leituras: não é guardada nem exportada como ficheiro de dados.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>Não foi possível escrever o comando no registador %1</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>O fim de sessão de %1 fechou o que ainda estava aberto: %2. O que não tinha sido guardado aí foi descartado.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>Palavra-passe do registador</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>Botão de modelo</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>O ficheiro de utilizadores da cópia de segurança é mais antigo do que o mais recente da pasta, que foi mantido; os dias do registo de auditoria vieram da cópia de segurança.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>Em %1, %2 restaurou a gestão de utilizadores a partir de uma cópia de segurança (ficheiro de utilizadores geração %3).</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>Cancelado após %1 de %2 ficheiros; os restantes não foram escritos.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>O relatório PDF próprio do registador não consegue desenhar estas letras e imprime &quot;?&quot; no seu lugar:

%1

Os textos ficam tal como foram escritos, e os relatórios deste programa mostram-nos completos. Configurar o registador com eles mesmo assim?</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>Ainda não existe nenhum administrador em %1. Inicie sessão como &quot;admin&quot; com uma palavra-passe vazia e depois escolha a palavra-passe do administrador.</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>A pasta %1 já está em uso: inicie sessão como um dos seus administradores para ativar a gestão de utilizadores.</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>Este computador abre a pasta da gestão de utilizadores %1 pela primeira vez: inicie sessão com o nome e a palavra-passe de um dos seus utilizadores.</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>Fechar esta janela deixa a gestão de utilizadores desativada neste computador.</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>Este início de sessão foi recusado: ainda não existe nenhum ficheiro de utilizadores em %1, pelo que o único utilizador é &quot;admin&quot;, que ainda não tem palavra-passe. Inicie sessão como &quot;admin&quot; com uma palavra-passe vazia e depois escolha a sua palavra-passe.</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>Só um administrador pode ativar a gestão de utilizadores.</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>A gestão de utilizadores continua desativada: o início de sessão foi fechado antes de alguém ter iniciado sessão. Nada é recusado e nada é escrito na sua pasta. Marque &quot;21CFR parte 11&quot; nas preferências para a iniciar de novo.</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>A gestão de utilizadores não está ativada nesta execução do programa: ninguém tem sessão iniciada, pelo que ninguém termina sessão.</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>a geração %1 do ficheiro de utilizadores foi anulada, com o que alterou nos utilizadores.</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>as gerações %1 a %2 do ficheiro de utilizadores foram anuladas, com o que alteraram nos utilizadores.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>Em %1, %2 restaurou a gestão de utilizadores a partir de uma cópia de segurança cujo ficheiro de utilizadores (geração %3) é mais antigo do que o mais recente conhecido (geração %4): %5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>A abrir ficheiros...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>É maior do que %1 kB, muito mais do que um ficheiro de definições contém.</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>Um valor serializado nele declara mais do que contém.</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>Contém um valor serializado de um tipo que nenhum ficheiro de definições contém.</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>Contém valores serializados aninhados demasiado profundamente.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Não pode ser lido.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Pronto: ligue um %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Pronto: ligue um registador...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Selecione um modelo</translation>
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
        <translation>%1 a %2</translation>
    </message>
</context>
</TS>
