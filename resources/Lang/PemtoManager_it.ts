<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome azienda</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nome applicazione</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 3/12/2026: edizione Linux + le impostazioni predefinite del menu LCD mantengono le voci scelte + correzione del controllo della lunghezza della password&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 2/18/2026: supporto firmware 4.24 + supporto firmware 5.21 + correzione dell&apos;asse dell&apos;umidità&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 1/26/2026, report di convalida multiselezione&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 1/4/2026: supporto firmware 4.06 + supporto firmware 1.07 + impostazione dell&apos;energia di attivazione MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 12/13/2025, supporto firmware 3.07 + correzione dell&apos;ora legale nell&apos;ora di avvio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 11/20/2025: correzione del controllo dell&apos;orologio + backup e ripristino dei dati utente + letalità F0 nel report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 10/29/2025: pulsanti modello con immagini + gestione utenti con audit trail + disconnessione automatica&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 10/7/2025: modelli di configurazione&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 9/15/2025: scelta delle scale PDF per i logger p1LcdRi + profili di configurazione&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 8/23/2025: correzione del ritardo di avvio superiore a un giorno&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 8/1/2025: descrizione nel PDF + impostazioni del menu LCD per i logger p1Lcd + correzione del controllo dell&apos;orologio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 7/10/2025: supporto firmware 5.17 + correzione dell&apos;ora legale nell&apos;ora di avvio + ritardo del pulsante di avvio LCD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 6/17/2025: correzione dei logger scollegati durante la lettura + supporto firmware 3.29 + password del logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 5/26/2025: tempo entro i limiti&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 5/4/2025: durate degli allarmi nelle statistiche&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 4/11/2025: supporto firmware 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 3/20/2025: report PDF con elenco dei dati&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 2/26/2025: correzione dei logger scollegati durante la lettura + pagina iniziale + esportazione TXT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 2/4/2025: supporto firmware 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 1/12/2025, correzione dei logger scollegati durante la lettura + verifica aggiornamenti + correzione della posizione della legenda del grafico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 12/21/2024: correzione delle registrazioni vuote + salvataggio automatico dopo lo scaricamento&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 11/29/2024, correzione delle registrazioni vuote&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 11/6/2024, supporto firmware 1.19 + scelta del fuso orario + supporto firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 10/15/2024: traduzione portoghese + supporto firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 9/23/2024: supporto firmware 1.13 + traduzione olandese&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 8/31/2024: correzione del separatore decimale nelle esportazioni + supporto firmware 2.08 + correzione del controllo dell&apos;orologio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 8/9/2024: traduzione polacca + traduzione danese + correzione delle descrizioni lunghe nel PDF&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 7/18/2024, supporto firmware 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 6/25/2024: etichette PDF in cinese e giapponese + correzione della visualizzazione del ritardo di allarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 6/3/2024: supporto firmware 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 5/12/2024: logger nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 4/20/2024: supporto firmware 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 3/28/2024: correzione della durata massima + logger Vintor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 3/6/2024, supporto firmware 4.24 + correzione dell&apos;impaginazione della tabella del report + supporto firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 2/13/2024: correzione dell&apos;asse dell&apos;umidità&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 1/21/2024: serie Wd1 + supporto firmware 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 12/30/2023, logger Rilo + logger p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 12/8/2023, correzione delle statistiche di una singola misura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 11/15/2023, supporto firmware 3.13 + supporto firmware 4.28 + logger Tuvo box&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 10/24/2023: canale luce + supporto firmware 1.29 + campo criogenico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 10/2/2023, correzione della data di scadenza taratura + supporto firmware 4.18 + supporto firmware 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 9/10/2023: tabella sonde RTD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 8/18/2023: varianti con sonda esterna + correzione dell&apos;impaginazione della tabella del report + correzione della nota del file salvato&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 7/27/2023, opzione LCD sempre acceso + supporto firmware 6.02 + supporto firmware 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 7/5/2023: correzione della posizione della legenda del grafico + correzione delle descrizioni lunghe nel PDF + opzione segnale acustico di allarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 6/12/2023, opzione riavvio manuale + correzione delle statistiche di una singola misura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 5/21/2023: supporto firmware 3.15 + opzione pulsante di arresto + correzione della visualizzazione del ritardo di allarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 4/29/2023: supporto firmware 1.25 + avvio in base alla temperatura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 4/6/2023: modalità missione + registrazione ciclica&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 3/15/2023: supporto firmware 6.08 + correzione del separatore CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 2/21/2023: correzione del separatore CSV + rivalutazione su un intervallo scelto&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 1/29/2023: correzione delle statistiche di una singola misura + temi di colore del grafico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 1/7/2023, esportazione JPG del grafico + supporto firmware 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 12/16/2022: supporto firmware 3.13 + cursore e zoom sul grafico + supporto firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 11/24/2022: correzione della verifica dopo la configurazione + marcatori sul grafico + correzione del livello batteria dei firmware precedenti&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 11/1/2022: annotazioni sul grafico + supporto firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10/10/2022, registro di produzione annuale + aggiornamento firmware dal server + cronologia firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 9/18/2022: correzione del livello batteria dei firmware precedenti + correzione della richiesta della password&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 8/26/2022: correzione della posizione della legenda del grafico + supporto firmware 4.18 + correzione del separatore CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 8/4/2022, correzione delle registrazioni vuote&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 7/13/2022, taratura fino a sette punti + taratura dell&apos;umidità + supporto firmware 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 6/20/2022: unione delle tarature + date di taratura dal server&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 5/29/2022: report qualità&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 5/7/2022: supporto firmware 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 4/15/2022: correzione della visualizzazione del ritardo di allarme + dichiarazione di accuratezza per un lotto + protocollo di trattamento termico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 3/23/2022: correzione del controllo dell&apos;orologio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 3/1/2022: file CSV dei dati grezzi con il report di convalida&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 2/7/2022, letalità F0 nel report + impostazione dell&apos;energia di attivazione MKT + report di convalida multiselezione&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 1/15/2022: correzione del ritardo di avvio superiore a un giorno + backup e ripristino dei dati utente + supporto firmware 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 12/24/2021: supporto firmware 4.24 + correzione del ritardo di avvio superiore a un giorno&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 12/2/2021, correzione delle descrizioni lunghe nel PDF + correzione delle statistiche di una singola misura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 11/9/2021: disconnessione automatica&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 10/18/2021: pulsanti modello con immagini + gestione utenti con audit trail&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 9/26/2021: supporto firmware 1.21 + modelli di configurazione&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 9/3/2021: profili di configurazione + correzione dell&apos;impaginazione della tabella del report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 8/12/2021, scelta delle scale PDF per i logger p1LcdRi + correzione della durata massima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 7/21/2021: impostazioni del menu LCD per i logger p1Lcd&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 6/29/2021, descrizione nel PDF + correzione delle soglie in Fahrenheit + supporto firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6/6/2021, ritardo del pulsante di avvio LCD + supporto firmware 3.07 + correzione delle statistiche di una singola misura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 5/15/2021, correzione della visualizzazione del ritardo di allarme + password del logger&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 4/23/2021: correzione della data di scadenza taratura + tempo entro i limiti&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 3/31/2021: correzione della posizione della legenda del grafico + correzione della data di scadenza taratura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 3/9/2021, durate degli allarmi nelle statistiche&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 2/15/2021: esportazione TXT + report PDF con elenco dei dati&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 1/23/2021: correzione del controllo dell&apos;orologio + supporto firmware 3.13 + supporto firmware 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1/1/2021: pagina iniziale + supporto firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 12/10/2020: supporto firmware 4.00 + correzione della richiesta della password + correzione dell&apos;impaginazione della tabella del report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 11/18/2020, supporto firmware 5.05 + supporto firmware 6.14 + verifica aggiornamenti&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 10/26/2020: correzione del livello batteria dei firmware precedenti + scelta del fuso orario + salvataggio automatico dopo lo scaricamento&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 10/4/2020: traduzione olandese + traduzione portoghese&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 9/12/2020: traduzione danese + correzione dei logger scollegati durante la lettura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 8/20/2020, etichette PDF in cinese e giapponese + traduzione polacca + supporto firmware 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 7/29/2020: logger Vintor + logger nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7/7/2020: supporto firmware 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 6/14/2020, correzione della richiesta della password + serie Wd1&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 5/23/2020: logger p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 5/1/2020, correzione delle descrizioni lunghe nel PDF + correzione dell&apos;ora legale nell&apos;ora di avvio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 4/8/2020: logger Rilo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 3/17/2020: campo criogenico + logger Tuvo box&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 2/24/2020: canale luce + correzione della visualizzazione del ritardo di allarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2/2/2020: correzione del livello batteria dei firmware precedenti + supporto firmware 1.21 + correzione del separatore decimale nelle esportazioni&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 1/10/2020: correzione delle soglie in Fahrenheit + tabella sonde RTD + supporto firmware 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 12/19/2019: varianti con sonda esterna + correzione del separatore CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 11/27/2019, opzione LCD sempre acceso&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 11/4/2019: correzione dell&apos;impaginazione della tabella del report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 10/13/2019: opzione segnale acustico di allarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 9/21/2019: correzione dell&apos;impaginazione della tabella del report + correzione del controllo dell&apos;orologio + supporto firmware 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 8/29/2019: correzione delle descrizioni lunghe nel PDF + opzione riavvio manuale + correzione dell&apos;impaginazione della tabella del report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 8/7/2019: avvio in base alla temperatura + supporto firmware 4.12 + opzione pulsante di arresto&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 7/16/2019: correzione della richiesta della password&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 6/24/2019: registrazione ciclica&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 6/1/2019, modalità missione + supporto firmware 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 5/10/2019: rivalutazione su un intervallo scelto&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 4/18/2019: correzione del controllo dell&apos;orologio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 3/26/2019: esportazione JPG del grafico + temi di colore del grafico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 3/4/2019: cursore e zoom sul grafico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 2/10/2019, cronologia firmware + annotazioni sul grafico + marcatori sul grafico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 1/18/2019: aggiornamento firmware dal server + supporto firmware 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 12/27/2018: registro di produzione annuale&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 12/5/2018: correzione della verifica dopo la configurazione&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 11/12/2018: date di taratura dal server + taratura fino a sette punti + taratura dell&apos;umidità&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 10/21/2018: unione delle tarature + correzione del livello batteria dei firmware precedenti&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 9/29/2018, report qualità + correzione del separatore decimale nelle esportazioni + correzione della durata massima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 9/7/2018: dichiarazione di accuratezza per un lotto + supporto firmware 5.27 + protocollo di trattamento termico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 8/15/2018: supporto firmware 2.04 + file CSV dei dati grezzi con il report di convalida&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 7/24/2018, correzione delle descrizioni lunghe nel PDF + correzione della durata massima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 7/2/2018: report di convalida multiselezione&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 6/9/2018: correzione della richiesta della password + supporto firmware 3.07 + impostazione dell&apos;energia di attivazione MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 5/18/2018: correzione della nota del file salvato&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 4/26/2018: letalità F0 nel report&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 4/3/2018, disconnessione automatica + backup e ripristino dei dati utente&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 3/12/2018, gestione utenti con audit trail&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 2/18/2018: correzione dei logger scollegati durante la lettura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 1/27/2018: supporto firmware 5.13 + pulsanti modello con immagini + correzione dei logger scollegati durante la lettura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 1/4/2018: modelli di configurazione + correzione dei logger scollegati durante la lettura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 12/13/2017, correzione della richiesta della password + profili di configurazione&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 11/21/2017: correzione del livello batteria dei firmware precedenti + correzione della visualizzazione del ritardo di allarme&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 10/29/2017: scelta delle scale PDF per i logger p1LcdRi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 10/7/2017: impostazioni del menu LCD per i logger p1Lcd + supporto firmware 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Scritto e mantenuto dal team di sviluppo di PemtoManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
</context>
<context>
    <name>CAppConfig</name>
    <message>
        <source>The configuration file %1 is not used: %2 The server, the cipher key and the user administration key it sets are not known until it is put right.</source>
        <translation>Il file di configurazione %1 non viene usato: %2 Il server, la chiave di cifratura e la chiave della gestione utenti che definisce restano sconosciuti finché non viene corretto.</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>Tabelle di consultazione della camera escluse da %1: %2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>Le tabelle di consultazione della camera %1 sono rifiutate: %2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Verifica non riuscita, logger: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Configurazione non riuscita, logger: </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>il logger non ha risposto in tempo al comando dell&apos;orologio</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>il logger ha restituito un orario illeggibile</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>l&apos;orologio del logger è avanti di %1 s</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>l&apos;orologio del logger è indietro di %1 s</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>non è stato possibile rileggere il file dati</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>il byte %1 dell&apos;intestazione differisce da quanto scritto</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>il PDF del logger differisce da quello scritto</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>non è stato possibile scrivere il comando dell&apos;orologio</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>non è stato possibile scrivere il PDF del logger</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>non è stato possibile scrivere il file dati</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Verifica del logger: </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>non è stato possibile scrivere i comandi che avviano la configurazione</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>non è un logger che viene riletto</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>l&apos;unità del logger non c&apos;è (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>il suo file dati non è più sull&apos;unità: %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>il file dati sull&apos;unità non è di questo logger: %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>Configurazione non verificata, logger: </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>la sua unità &quot;%1&quot; (%2) è scomparsa durante la configurazione</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>non è stato possibile rileggere il PDF del logger</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 termina prima del byte %2 di quanto scritto</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 contiene più byte di quelli scritti, dal byte %2 in poi</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 rilegge il byte %2 come %3 dove è stato scritto %4</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Il server non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Il server ha risposto %1 %2.</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>La risposta supera i %1 kB che una risposta di questo tipo può contenere.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>Il server ha inoltrato la richiesta a %1, che non è il server configurato: l&apos;inoltro non è stato seguito.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>nessun indirizzo</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>è troncata</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>Il server ha inoltrato la richiesta %1 volte senza rispondere (l&apos;ultima verso %2): un ciclo di reindirizzamenti, non più seguito.</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>Il server ha inviato la risposta in una codifica non richiesta (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>La risposta compressa del server non può essere letta: %1.</translation>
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
        <translation>la cartella delle impostazioni condivisa %1 non è raggiungibile</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>viene rifiutato (%1); le impostazioni condivise non sono state salvate</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>Il file delle impostazioni %1 non è stato letto ed è stato messo da parte come %2: %3 Il programma si avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>Il file delle impostazioni %1 non può essere letto: %2 Non è stato nemmeno possibile metterlo da parte; spostalo e riavvia il programma.</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>Il file delle impostazioni condiviso %1 non viene usato: %2 Vengono usate le impostazioni di questo computer.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Non è stato scelto alcun file.</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>Il file di taratura %1 è rifiutato: %2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>Non contiene impostazioni di questo programma (nessun &quot;appVersion&quot; in [Settings]).</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>È una named pipe, non un file.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>È un dispositivo, non un file.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>È un socket, non un file.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>È un collegamento simbolico, non un file.</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>È più grande di %1 kB, molto più di quanto contenga un file di questo tipo.</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>solo %1 di %2 byte sono stati scritti sul disco</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>una modifica è al di fuori del file</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>non è stato possibile scrivere il file per intero</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>il valore di %1 non verrebbe riletto così com&apos;è</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo di logger:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versione firmware attuale:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nuovo file firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nuova versione firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Verifica firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>Questo logger non accetta file firmware.</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>Il file firmware non può essere usato per questo logger.</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>I dati del logger sono conservati in %1</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparazione aggiornamento firmware</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aggiornamento completato...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>Il logger non ha risposto entro %1 s.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attesa del riavvio del logger...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>Al suo posto è stato collegato un altro logger: non vi è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Caricamento firmware...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Riconfigurazione del logger...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>Al suo posto è stato collegato un altro logger: non è stato configurato nulla.</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>Il logger non è collegato.</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>Il file firmware non contiene alcuna versione.</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>Dal numero di serie del logger non si ricava un nome di file per la copia di sicurezza.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>Non è stato possibile salvare i dati del logger in %1: non è stato scritto nulla nel logger.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Carica firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Riavvia logger</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>Non è stato possibile scrivere il firmware nel logger.</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>Il logger si è riavviato senza il nuovo firmware: non è stato configurato nulla.</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>Non è stato possibile leggere la copia di sicurezza: non è stato configurato nulla.</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>Il logger non contiene la configurazione che è stata scritta.</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>Non è stato possibile scrivere la configurazione nel logger.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>L&apos;elenco firmware del server non indica alcun file firmware.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>Il file firmware %1 del server non è destinato a questo logger.</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Aggiornamento firmware... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>Non è stato possibile scrivere nel logger la richiesta di aggiornamento</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>Non è stato possibile scrivere nel logger il comando dell&apos;orologio</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>Non è stato possibile scrivere il firmware nel logger</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>indicatore di inizio record &apos;:&apos; mancante</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>non è una cifra esadecimale</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>record troppo corto</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>la lunghezza del record non corrisponde al suo numero di byte</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>checksum del record errato</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>File firmware, riga %1: %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>dati dopo il record di fine</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>record di indirizzo esteso senza due byte di dati</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>File firmware: manca il record di fine</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>File firmware: l&apos;ultima riga non è il record di fine %1</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>Impossibile aprire il file firmware %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>Impossibile leggere il file firmware %1: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>Il file firmware %1 è troppo grande</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Impossibile scrivere l&apos;immagine firmware %1: %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>L&apos;immagine firmware ha %1 byte; questo logger ne richiede %2</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>L&apos;immagine firmware è danneggiata (parola di controllo errata in %1)</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>Questo tipo di logger non accetta immagini firmware</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>Il file firmware %1 è troppo grande per questo logger</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 non è un file firmware (*.hex, *.pmf)</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>Il firmware è per la versione hardware %1; questo logger ha la versione hardware %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>Il file firmware %1 è intitolato alla versione %2 ma contiene la versione %3</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 non indica alcuna immagine firmware di un modello e versione di logger</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>Il file firmware %1 non è per questo logger: il nome di un file firmware %2 inizia con &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 non è il file dati di questo logger</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>Il firmware per la versione hardware %1 non è adatto a questo logger (versione hardware %2)</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>L&apos;immagine firmware è per la versione hardware %1, non %2</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>Non è stato possibile annunciare al logger il caricamento del firmware</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>Il logger non ha ricevuto l&apos;ordine di accettare il nuovo firmware</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>Scrittura del firmware nel logger non riuscita</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>Il file di blocco %1 è tenuto da un altro programma dal %2.</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>Il file di blocco %1 è tenuto da %2 sul computer %3 (processo %4) dal %5.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>Impossibile scrivere il file di blocco %1: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Impossibile usare il file di blocco %1: %2.</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>non contiene alcun blocco</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>PemtoManager è già in esecuzione.</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>Apre %1.</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>Non è stato possibile chiedergli di aprire %1.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Assicurarsi di scegliere il fuso orario locale corretto.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Per cambiare il fuso orario, andare in &quot;Preferenze&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>N. misure</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Ora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Avvio / Arresto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opzioni LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostra allarmi</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alterna temp./umid.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Umid. grande / Temp. piccola</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostra temp./30s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Scale PDF</translation>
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
        <translation>Imposta max / min</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>la sua unità (%1) è scomparsa</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>la sua unità &quot;%1&quot; (%2) è scomparsa</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>Impossibile leggere il modello PDF del logger %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 non è un file PDF.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>Il modello PDF del logger %1 è troppo grande: il logger non può indirizzare tutti i suoi campi.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>Il modello PDF del logger %1 contiene caratteri senza escape; non può mantenere la sua dimensione.</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>Impossibile scrivere il modello PDF del logger %1: %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Non può essere letto: %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>È troppo grande per essere il file dati di un logger (più di %1 MB).</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>È più corto dell&apos;intestazione di un logger.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>Il modello %1 è stato creato per un logger &quot;%2&quot;; questo logger è un &quot;%3&quot;. Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>Il modello %1 è stato creato per un logger &quot;%2&quot; con altri sensori o un&apos;altra dimensione di memoria rispetto a questo. Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Impossibile leggere il modello: %1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>Impossibile formare un nome di file nella cartella principale.</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>I file sono stati salvati correttamente:</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Ricaricamento logger: </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>Non inizia come i file dati di questo logger.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Il contenuto è danneggiato o incompleto.</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>Il file dati %1 del logger non viene letto: %2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>Il salvataggio automatico non ha potuto scrivere questi file:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Nessuna password</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Inserire la nuova password</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Inserire di nuovo la nuova password</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>Il logger non può memorizzare questa password: usare caratteri Latin-1 diversi da ÿ</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Lunghezza massima della password: 16 caratteri</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Questo logger / file è protetto da password.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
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
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Ora/Data (gg/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>N. misure</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its own fields.</source>
        <translation>Il modello PDF del logger non è stato scritto: %1 &quot;%2&quot; contiene &quot;%3&quot;, che il logger scambierebbe per uno dei propri campi.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>Il modello PDF del logger non è stato scritto: %1 non può essere sostituito.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>Il modello PDF del logger non è stato scritto: non è un logger p1Lcd.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Monouso temp. int.</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Durata missione conf.:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unità temp.:</translation>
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
        <translation>Campo temp.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervallo di misura:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Ritardo di avvio:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametro non impostato</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurato da:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurato il:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Riepilogo / Statistiche</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>Il modello PDF del logger non è stato scritto: la libreria PDF non ha potuto creare un documento.</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Caratteristiche &amp; configurazione</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Allarmi (tempo sopra / sotto le soglie)</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo p1Lcd, con un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Questo p1Lcd, con un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F), è stato tarato nella camera di taratura di Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>Il modello PDF del logger non è stato scritto: non è stato possibile salvare %1.</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Questo p1Ri, con un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F), è stato tarato nella camera di taratura di Pemto.</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo p1HT, con un&apos;accuratezza di +/-0,2°C da -40°C a +125°C (da -40°F a +257°F) e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo p1Ri, con un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Questo p1RiH, con un&apos;accuratezza tipica in umidità relativa di 1,8 %RH da 0 a 100%RH, un tempo di risposta (T63%) di 4 s e una risoluzione di 0,01 %RH.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>Il modello PDF del logger non è stato scritto: non è un logger Tuvo.</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>Questo p1Lcd, con un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F), è stato testato nella camera climatica di Pemto.</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocollo Pemto di trattamento termico antivirale    File creato:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Report qualità                 File creato il:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero missione:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Missioni rimanenti:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Misure totali:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata missione:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo entro i limiti:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinetica media:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Avviato il:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcatori attivi:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrestato il:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizzata:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>L&apos;apparecchiatura di riferimento utilizzata è riferibile al National Institute of Standards and Technology. Strumento:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Dichiarazione di accuratezza: </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Riepilogo / Statistiche         File creato il:</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo p1Lcd ha un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multiuso temp./umid.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multiuso temp. est.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Multiuso temp. int.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Umidità %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luce (Lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Questo p1Lcd ha un&apos;accuratezza di ±2,0%RH da 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Questo p1Lcd ha un&apos;accuratezza di ±0,3°C da -40°C a +80°C.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>Il modello PDF del logger non è stato scritto: la libreria PDF non ha potuto aggiungere una pagina.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>Il modello PDF del logger non è stato scritto: non è un logger p1LcdRi.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Questo p1Lcd ha un&apos;accuratezza di ±0,2°C da -40°C a +80°C e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Questo p1Lcd ha un&apos;accuratezza di ±0,3°C da -40°C a +130°C.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Campo umid.:</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Questo p1Lcd, con un&apos;accuratezza di +/-0,2°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F), è stato tarato nella camera di taratura di Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>Il modello PDF del logger non è stato scritto: non è un logger p1Ri.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Multiuso alta temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Multiuso temp./umid. int.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>This p1Ri with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Questo p1Ri, con un&apos;accuratezza tipica in temperatura di +/-0,2°C da -40°C a +80°C (da -40°F a +176°F), un tempo di risposta (T63%) di 2 s e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo p1Ri ha un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Questo p1Lcd, con un&apos;accuratezza tipica in umidità relativa di 1,8 %RH da 0 a 100%RH, un tempo di risposta (T63%) di 4 s e una risoluzione di 0,01 %RH.</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Logger intelligente multiuso</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N. di serie sensore:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Stato allarmi/Statistiche</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Questo Rilo, con un&apos;accuratezza di +/-0,5°C da -40°C a -10°C, +/-0,3°C da -10°C a 80°C (+/-0,9°F da -40°F a 14°F, +/-0,6°F da 14°F a 176°F) e una risoluzione di 0,01°C (°F), è stato tarato in temperatura nella camera di taratura Calvirex Recorders.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Umidità massima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Umidità minima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Umidità media:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiplo</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In ritardo di avvio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Avvio programmato</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N. misure raggiunto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Arresto programmato</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Scadenza taratura:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Umid.</translation>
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
        <translation>Totale</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fuori limite</translation>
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
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>File creato da:</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Nessuno dei logger selezionati è un p1LcdRi con dati registrati.</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>L&apos;intervallo del logger di riferimento è 0 s, quindi il ciclo non ha passi.</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Il ciclo contiene più di %1 passi all&apos;intervallo del logger di riferimento: le registrazioni sono troppo distanti tra loro.</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>La libreria PDF non ha potuto iniziare il report.</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Questo report è stato generato a partire dal seguente set di dati grezzi:</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Inizio ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fine ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Durata ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>N. logger:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Più alto:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Più basso:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>L&apos;apparecchiatura di riferimento utilizzata è riferibile al National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Punti caldi &amp; freddi</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Punti alti &amp; bassi</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Annullato: nessun report è stato scritto, i file già presenti sono stati mantenuti.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Non è stato possibile salvare il report come %1.</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>Non è stato possibile scrivere il file dei dati grezzi %1: %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>Il file dei dati grezzi è stato annullato; %1 è rimasto invariato.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interno:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Esterno:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Data ora</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>U.R.%</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Umidità interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luce interna (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; ora</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura esterna (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Umidità (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luce (Lux)</translation>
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
        <translation>L&apos;archivio protetto %1 non viene usato: %2 Le credenziali e le chiavi conservate lì restano sconosciute, e non se ne può conservare alcuna finché non viene corretto.</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>Nessun server configurato.</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>L&apos;indirizzo non esiste sul server.</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>Non è stato possibile cifrare la richiesta.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informazioni di aggiornamento non trovate sul server:</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>Richiesta al server non riuscita: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>I nuovi coefficienti di taratura sono stati scaricati e verranno trasferiti nel Rilo alla prossima configurazione.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>La nuova data di taratura è: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>La data di scadenza della taratura è: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>File di taratura non trovato sul server.</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>Il file del server è troppo grande: non salvato.</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>È disponibile questa nuova versione: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Eseguire questo aggiornamento?</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Impossibile aprire la pagina di download.</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Questa applicazione è aggiornata: </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>Impossibile salvare il file del server: %1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>nessun logger è selezionato</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>è troppo grande</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>Il file di taratura dal server per %1 è rifiutato: %2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>Il file dal server non è un&apos;immagine firmware: non salvato (%1).</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>le date di taratura di %1</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>invio delle date di taratura di %1</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>invio della descrizione di %1</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>l&apos;elenco firmware</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>l&apos;immagine firmware %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>i coefficienti di taratura di %1</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>il file di taratura di %1</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>il programma di aggiornamento</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>le informazioni di aggiornamento</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>la richiesta di tipo %1</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>più di %1 richieste su questo logger in un minuto; questa non è stata inviata.</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>Richiesta al server non riuscita: %1 (%2)</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>Il server non ha accettato quanto inviato per %1: ha risposto &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>la sua risposta è vuota.</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>Le date di taratura dal server per %1 sono rifiutate: %2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>la risposta è vuota.</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>la risposta non è un&apos;informazione di taratura.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Impostazioni predefinite</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Cartella principale</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Crea sottocartella per:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (aaaammgg)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nome file dopo il separatore &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ora dell&apos;Est - Ontario &amp;amp; Québec - gran parte delle località&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Ora attuale nella località indicata:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unità di temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separatore CSV Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimale Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia di attivazione MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Ritardo pulsante avvio (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Suono attivo</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Aggiorn. auto. disattivato</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Modulo pulsanti modello</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Modulo aggiorn. taratura</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Modulo aggiorn. date taratura</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>Modulo offset utente</translation>
    </message>
    <message>
        <source>WYN mode</source>
        <translation>Modalità WYN</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR parte 11</translation>
    </message>
    <message>
        <source>User Maintenance Mode</source>
        <translation>Modalità manutenzione utente</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Al rilevamento del logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Imposta scheda</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Aggiungi data e ora al nome del file.</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Salva PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Apri PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Ricarica auto</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip pulsante</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip allarme</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppio controllo</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Colore / Spessore / Temi</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva n. 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Allarme molto alto</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Allarme alto</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Allarme basso</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Allarme molto basso</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom adattato allo schermo</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostra titolo</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostra tabella statistiche</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostra legende</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numero di serie (multi-link)</translation>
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
        <translation>Stile linee</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stile riempito</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opzioni dati:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Aggiungi caratteristiche</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Aggiungi allarmi</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Aggiungi statistiche</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Aggiungi dati</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Senza colori</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Testo colorato</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Sfondo colorato</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multi-link su data e ora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multi-link dalla prima misura</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Colore / Spessore PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Scale X &amp;&amp; Y del PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Scala manuale</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Prendi scala dal grafico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Inizio X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Fine X</translation>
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
        <translation>Umidità</translation>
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
        <translation>Opzioni PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Aggiungi i dati nel PDF generato da questa applicazione</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Aggiungi MKT nel report multiselezione</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Apri il PDF dopo la creazione</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modalità dati grezzi</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T int.=Regolata / T est.=Grezza</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forza LCD acceso</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Taratura come trovato (salva il file di taratura nella cartella vMD)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utente / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Percorso impostazioni utente / admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Computer locale</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Percorso remoto</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Indirizzo server CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nome utente FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Password FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Modifica profili</translation>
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
        <translation>File modello:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Esporta tutto</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importa tutto</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>Il file supera 1 MiB.</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>Il file non contiene JSON valido: %1.</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>Il file non contiene un elenco di profili.</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>Il file contiene più di %1 profili.</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Profilo %1: &quot;%2&quot; non è un testo.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Località:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Ora attuale nella località indicata: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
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
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Cartella principale</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Cartella taratura</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Cartella utente / admin</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Questa cartella non può ospitare la gestione utenti: %1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Salva profili</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>I profili non sono stati esportati in %1.
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Apri profili</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>I profili di %1 non sono stati importati; l&apos;elenco è invariato.
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>Profilo %1: l&apos;ID deve essere stampabile e lungo al massimo %2 byte (una lettera come &quot;ü&quot; ne occupa due).</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>I profili %1 e %2 hanno lo stesso ID &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>Il profilo &quot;%1&quot; ha già l&apos;ID &quot;%2&quot;: un logger non potrebbe distinguerli. L&apos;ID resta invariato.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>T. interna °C</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>T. esterna °C</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>U.R. interna %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interni</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>T. ambiente °C</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Allarme molto alto:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme molto alto:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme molto alto:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fuori limite molto alto:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Allarme alto:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme alto:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme alto:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fuori limite alto:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Allarme basso:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme basso:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme basso:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fuori limite basso:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Allarme molto basso:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme molto basso:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme molto basso:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fuori limite molto basso:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Allarmi (tempo sopra / sotto le soglie)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametro non impostato</translation>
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
        <translation>Unità umid.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Campo umid.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unità lux:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Campo luce:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero missione:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Missioni rimanenti:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unità temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Campo temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Misure totali:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervallo di misura:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Ritardo di avvio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Durata registrazione:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Scadenza taratura:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Caratteristiche &amp; configurazione</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinetica media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcatori attivi:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata missione:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tempo entro i limiti:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Avviato il:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrestato il:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizzata:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Scaricato il:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N. di serie sensore:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Contatore:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Avvio programmato</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N. misure raggiunto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Arresto programmato</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In ritardo di avvio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Riepilogo / Statistiche</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiplo</translation>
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
        <translation>T.med.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>U.max.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>U.min.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>U.med.</translation>
    </message>
    <message>
        <source>%1 (logger&apos;s setting)</source>
        <translation>%1 (impostazione del logger)</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modello n. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nuova password (gestione utenti).
Inserire la vecchia password e due volte quella nuova.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nuova password:</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Accesso (gestione utenti)</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>Ripristina da backup...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>Il file utenti %1 è stato modificato al di fuori del programma: il suo codice di autenticazione non corrisponde. Gli accessi sono rifiutati.</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>Un computer la cui chiave della gestione utenti (&quot;[UserAdmin] key&quot; in %1) differisce da quella che ha scritto il file ottiene lo stesso risultato.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>Il file utenti %1 è danneggiato. Gli accessi sono rifiutati finché non viene ripristinato da un backup.</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>L&apos;audit trail del %1 nel backup non supera la verifica. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>Il backup non supera il controllo di integrità. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>Il file utenti nel backup non supera la verifica. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>Nessuna cartella scelta.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>La cartella %1 non è stata trovata.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Impossibile scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>La cartella della gestione utenti non può essere usata: %1 Gli accessi sono rifiutati finché non potrà esserlo.</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>Per usare un&apos;altra cartella, modificare &quot;filePathUA&quot; nel gruppo [Settings] di %1, oppure impostarvi &quot;modeRemoteFilePathUA&quot; a 0 per usare la cartella propria di questo computer.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>La chiave della gestione utenti non può essere conservata in %1. Gli accessi sono rifiutati finché non sarà possibile.</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>Il file utenti %1 è mancante. Gli accessi sono rifiutati.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>Impossibile ripristinare il backup: %1. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>Il file utenti %1 non reca alcun codice di autenticazione, benché la sua cartella sia sigillata: è stato sostituito al di fuori del programma. Gli accessi sono rifiutati.</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>Il file utenti %1 è una copia più vecchia (generazione %2) della più recente nota (generazione %3): è stato rimesso al suo posto al di fuori del programma. Gli accessi sono rifiutati.</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>Il file utenti %1 non è quello registrato dall&apos;audit trail per la sua generazione %2. Gli accessi sono rifiutati.</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>Un amministratore può ripristinare la gestione utenti da un backup: premere &quot;Ripristina da backup...&quot; e accedere con nome e password di un amministratore di quel backup.</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>Il file utenti %1 è stato scritto da una versione precedente e non reca alcun codice di autenticazione. Solo un amministratore può accedere; il file viene allora sigillato e da quel momento ogni computer rifiuta un file utenti di questa cartella privo del suo codice.</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>La chiave della gestione utenti (&quot;[UserAdmin] key&quot; in %1) deve essere un numero esadecimale di almeno 32 cifre (128 bit). Gli accessi sono rifiutati finché ogni computer che condivide la cartella non dispone di una tale chiave.</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>Nome e password non sono quelli di un amministratore del backup. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>Impossibile bloccare la cartella %1.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>La chiave della gestione utenti non può essere conservata in %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Impossibile scrivere il file %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>Impossibile rinominare %1 in %2: %3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>Il file utenti %1 appartiene a un&apos;altra cartella di gestione utenti. Gli accessi sono rifiutati.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>Il file utenti %1 (generazione %2) non deriva dal più recente visto da questo computer (generazione %3): l&apos;audit trail non registra ogni generazione intermedia. Gli accessi sono rifiutati.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>Il file utenti %1 (generazione %2) non è registrato nell&apos;audit trail. Gli accessi sono rifiutati.</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>Impossibile conservare come %1 una copia del file utenti che sostituisce: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>il suo file utenti appartiene a un&apos;altra cartella di gestione utenti</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>il suo file utenti (generazione %1) non è il più recente registrato (generazione %2) né più recente, e un ripristino non può tornare a prima di quello</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>Impossibile leggere il file utenti %1: %2. Gli accessi sono rifiutati finché non può essere letto o non viene ripristinato da un backup.</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>il suo file utenti (generazione %1) è più vecchio del più recente registrato (generazione %2)</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>e la cartella ne contiene ancora uno più recente</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>e %1 non vi è un amministratore attivo</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>e l&apos;audit trail registra che %1 è stato rimosso o ha perso il diritto di amministratore dopo di esso</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>La chiave della gestione utenti di questo computer non è la chiave della cartella %1: non verifica nessuno dei file sigillati della cartella.</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>Su questo computer non è configurata alcuna chiave della gestione utenti, e la cartella %1 è sigillata con una chiave.</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>La cartella è aperta in sola lettura: non vi viene scritto nulla e gli accessi sono rifiutati. La chiave si imposta come &quot;[UserAdmin] key&quot; in %1; ogni computer che condivide la cartella ha bisogno lì della chiave della cartella.</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>Fino ad allora gli accessi sono rifiutati.</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>La cartella %1 è sigillata con una chiave.</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>Verifica dell&apos;audit trail...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>Il punto %1 della tabella RTD è fuori intervallo (riferimento da 0 a 655.35, valore del logger da 0 a 65535).</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>Le date di taratura devono essere comprese tra il 2000 e il 2255.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; è fuori dagli anni che un logger può memorizzare (dal 2000 al 2255)</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; non è una data (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; non è un numero</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; non è un numero intero</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; non è una data (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>manca %1</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>non contiene alcuna taratura</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>termina a metà di una riga</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>è la taratura di &quot;%1&quot;, non di %2</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; è troppo grande per il logger</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; è troppo piccolo per il logger: verrebbe memorizzato come 0</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 è al di fuori di %3 - %4</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero missione:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Missioni rimanenti:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Misure totali:</translation>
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
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata missione:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo entro i limiti:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinetica media:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Avviato il:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcatori attivi:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrestato il:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria utilizzata:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>Report di taratura</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Report qualità</translation>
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
        <translation>Arrestato, pronto al riavvio</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>in ritardo di avvio</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (file)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Report qualità</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificato di taratura</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Aggiorna date di taratura</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Missione corrente</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Missioni max. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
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
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Scadenza taratura:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset umid.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>N. reset</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configurazione / Allarmi</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Molto alto</translation>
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
        <translation>Basso</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Umid. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervallo di misura</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Avvio manuale con ritardo</translation>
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
        <translation>Durata registrazione</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Avvio auto. da temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ciclica</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>con ritardo</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Pulsante stop attivo</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Riavvio manuale attivo</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED su richiesta</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD sempre acceso</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>WYN attivo</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Reset manuale allarmi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Aggiungi / modifica testo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Rivalutazione</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Salva e aggiorna i dati</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Senza conferma</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utente / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La password deve contenere almeno 6 caratteri, di cui almeno 1 cifra e 1 lettera maiuscola.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Reinserire la password:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Matricola (1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Scadenza account:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Livello di accesso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizzatore</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scaricamento</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Attivo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Scadenza password (giorni):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Dopo la scadenza della password, l&apos;account può essere sbloccato da:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Aggiungi messaggio all&apos;audit trail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Timeout prima della disconnessione (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produzione a lotti</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Cartella di produzione</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Lettore di codici a barre attivo</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arresta logger</translation>
    </message>
    <message>
        <source>Save PMD</source>
        <translation>Salva PMD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Salva PDF del logger</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Verifica versione firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>N. mis. min</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Verifica n. reset</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Leggi sensore (min/max, T/U)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verifica data e ora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Spegni il logger</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Cancella taratura</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Scarica taratura dal server</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. descr. #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posiz. taratura</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Riga:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Liv.:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppio controllo</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verifica cronologia</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configura il logger</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Regol. attiva</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Punti di taratura (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Canc.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Leggi, imposta &amp; configura</translation>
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
        <translation>N. punti:</translation>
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
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informazioni di taratura</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Report PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Avvia il processo di taratura</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizza le curve di riferimento e del logger</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Prima taratura</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1ª</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Come trovato</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>CT</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Come lasciato</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>Cartella vMD:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>File rif. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>File rif. U:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Cartella PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilità +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>N. punti:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Accuratezza +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Umid. Tmin/Tmax</translation>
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
        <translation>Reg.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabella di correzione camera</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Posizione di riferimento</translation>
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
        <translation>Rif.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Att.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Imposta il logger in modalità Admin.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Imposta il logger in modalità Utente.</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Ricollegare il logger per aggiornare i dati.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Cartella umid.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Cartella temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Cartella finale:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>Dichiarazione da PMD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Dichiarazione per lotto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Dichiarazioni per lotto</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crea PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Leggi CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. ora</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Leggi da config.</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Verifica CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Crea dichiarazione</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Report termico</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salva tutti i file</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>Aggiorna PMD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Verifica aggiornamento</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincr. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Data logger / File</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Modalità recupero</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Rivaluta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>H</source>
        <translation>U</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALLARME</translation>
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
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Elenco dispositivi</translation>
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
        <translation>Crea nuovo file p1Lcd</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>Crea nuovo file p2</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salva come testo</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Salva file di testo</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Salva come Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Salva file Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salva file PDF</translation>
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
        <translation>Chiudi questo file</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Chiudi tutti i file</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programma logger</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Report di taratura</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Scarica date di taratura</translation>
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
        <translation>Crea nuovo file p1</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Attiva tutte le regolazioni di taratura</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Disattiva tutte le regolazioni di taratura</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Attiva &quot;Prima taratura&quot; per tutti</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Disattiva &quot;Prima taratura&quot; per tutti</translation>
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
        <translation>Scarica taratura dal cloud</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Apri file di taratura</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Scheda Produzione</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Esporta lotto in Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Esporta lotto in testo</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Esporta lotto in PDF</translation>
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
        <translation>Backup utenti / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Ripristino utenti / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Attiva &quot;Come trovato&quot; per tutti</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Disattiva &quot;Come trovato&quot; per tutti</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Attiva &quot;Come lasciato&quot; per tutti</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Disattiva &quot;Come lasciato&quot; per tutti</translation>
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
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>La nuova password deve essere diversa dalle password precedenti.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Timeout modificato: %1 min</translation>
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
        <translation>Memoria utilizzata:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Nessuna missione disponibile.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. amb.</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Cancellazione della taratura dal logger: </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Scaricamento del file di taratura dal server: </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>Taratura non impostata: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Scrittura della taratura nel logger: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Scaricamento delle date di taratura: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Apri file di taratura</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>I nuovi coefficienti di taratura verranno trasferiti nel logger alla prossima configurazione.</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>Taratura salvata: </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>Non è stato possibile scrivere il file di taratura in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Cartella di taratura del logger</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Cartella PDF del report di taratura</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Apri file di taratura di riferimento</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Report taratura auto: interrotto!</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Non si è autorizzati a configurare i logger.</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>Non si è autorizzati ad aprire o chiudere file di dati.</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>Non si è autorizzati a modificare le preferenze.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Solo un amministratore può farlo.</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Inserire prima la password del logger.</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>Non viene scritto nulla sul logger %1: %2.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Configurazione non riuscita, logger: </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>La scheda di configurazione mostra un altro logger: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>Non è stato possibile creare il modello PDF del logger: non è stato scritto nulla nel logger.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>Non è stato possibile preparare il modello PDF del logger: non è stato scritto nulla nel logger.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>L&apos;ora di avvio automatico è già passata.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>L&apos;ora di arresto automatico è già passata.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurazione logger: </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Configurazione memorizzata, nulla scritto in un logger: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, scollegare il logger: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Attenzione: sono state scelte opzioni di avvio che possono verificarsi dopo l&apos;ora di arresto automatico, che termina la registrazione.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Il modello selezionato non corrisponde al dispositivo attuale: </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>Impossibile leggere il modello: </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Questa cartella principale non esiste: </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>Il firmware può essere aggiornato solo su un logger collegato.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Ripristina zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostra titolo</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostra legende</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostra tabella statistiche</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Cattura grafico</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Imposta l&apos;intervallo del grafico sul PDF temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Imposta l&apos;intervallo del grafico sul PDF umidità</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Imposta inizio report</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Imposta fine report</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copia il grafico negli appunti.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Non salvato: </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>Nulla è stato copiato: %1 non è stato creato (Crea PDF).</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>Nulla è stato copiato: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>Non si è autorizzati ad aprire file dati.</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>Impossibile aprire questo file:</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>Impossibile aprire questi file:</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>Non è un file dati: il nome non termina con .pmd.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Non può essere letto: %1.</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>Non è il file dati di un modello di logger letto da questo programma.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Il contenuto è danneggiato o incompleto.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>Non si è autorizzati a modificare le impostazioni di produzione.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Cartella principale</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>Non si è autorizzati a salvare o esportare file di dati.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Salvato:</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Salva file con nome...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;File di testo (*.txt);;File Excel (*.csv);;File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>Nel frattempo la registrazione è stata chiusa; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>Nulla scritto: il nome deve terminare con .pmd, .txt, .csv o .pdf.</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>La cartella non esiste: %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>Il file è di sola lettura: %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>Impossibile scrivere nella cartella: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>Non è stato possibile scrivere il file PDF: %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>La registrazione non è più aperta.</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>Non esiste un report PDF per questo tipo di logger.</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>La registrazione non contiene dati per un report.</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>Impossibile formare un nome di file nella cartella.</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Logger selezionati di un altro modello, esclusi dal report: %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1: nessun file di dati accanto al quale scrivere</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Annullato dopo %1 di %2 report; gli altri non sono stati scritti.</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>Non è stato possibile scrivere questi file:</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>Troppi accessi non riusciti. Attendere %1 s prima del prossimo tentativo.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utente: %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>Non è stato possibile scrivere il file utenti %1. La nuova password vale solo fino alla chiusura del programma.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attenzione!

Password errata, riprovare...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>Non è stato possibile scrivere il file utenti %1.</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Audit trail del %1: integro, voci: %2.</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Audit trail del %1: COMPROMESSO dalla voce %2 in poi. È stato modificato al di fuori del programma; ripristinarlo da un backup.</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Audit trail del %1: file meno recente senza protezione contro le manomissioni.</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>Audit trail del %1: nessuna voce.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Questo nome utente è già in uso: </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>Questo numero di matricola è già in uso: %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Cartella di ripristino</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Cartella di destinazione del backup</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Backup completato.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Operazione riuscita</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Backup non riuscito.
Errore</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Ripristino non riuscito.
Errore</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Ripristino completato.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Operazione riuscita
Riavviare l&apos;applicazione...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Rivalutazione: %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Logger, file dati, grafici, report e configurazione funzionano tutti senza. La pagina del produttore, il controllo aggiornamenti, lo scambio della taratura e lo scaricamento del firmware richiedono il suo indirizzo.</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>L&apos;indirizzo si imposta in questo file, sotto [Server]; il programma lo legge all&apos;avvio:</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>La batteria del logger è troppo scarica per configurarlo.</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>Il logger non ha più viaggi da registrare.</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Scegliere prima come si avvia il logger: &quot;%1&quot;, &quot;%2&quot; o &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>Fare prima clic su un pulsante modello.</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>Questo pulsante modello è già abilitato.</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>Questo pulsante modello è già disabilitato.</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Selezionare un solo record: la sua finestra di rivalutazione viene applicata a tutti i record aperti.</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>Inserire prima l&apos;ID di taratura.</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Scegliere prima una cartella esistente per i report PDF.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>Un report è ancora in fase di scrittura: attendere oppure annullarlo.</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>Questa registrazione è un file dati, non un logger: si può configurare solo un logger collegato.</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>Questa nuova registrazione non è un logger: si può configurare solo un logger collegato.</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>Il logger verrà configurato.
Tutti i dati nella memoria del logger verranno cancellati. Continuare?</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>La registrazione con numero di serie %1 non è un logger collegato: non viene scritto nulla.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>Non è stato possibile salvare le preferenze in %1:
%2
Le modifiche fatte ora andranno perse al prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>File di taratura uniti non scritti:</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>Sigillare ora il file utenti?</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>Impossibile sigillare il file utenti %1.</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>I giorni compromessi dell&apos;audit trail sono stati sostituiti; ciascuno è conservato accanto con un nome che termina con &quot;.broken-&quot; e l&apos;ora del ripristino: %1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>Questi giorni dell&apos;audit trail sono ancora compromessi o mancanti: %1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Riavviare l&apos;applicazione...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>Audit trail di tutti i giorni (%1): integro.</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>Audit trail di tutti i giorni (%1): giorni compromessi: %2; giorni mancanti: %3. Ripristinarli da un backup (Ripristino utenti / admin).</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>Non è stato possibile scrivere l&apos;audit trail, quindi questo non vi è registrato:</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>Non è stato possibile scrivere l&apos;audit trail, quindi questo non è stato eseguito:</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>La sua intestazione indica un logger di un modello diverso dal suo byte di modello: non viene letto come nessuno dei due.</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>La sua intestazione non dà un tempo valido alle letture: l&apos;inizio non è una data o l&apos;intervallo è 0.</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>È più corto di una configurazione p2 (%1 byte).</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>La cartella conserva una copia del suo file utenti più recente (generazione %1). Ripristinarla con il nome e la password appena inseriti? Scegliere No per ripristinare invece da una cartella di backup.</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>Il suo marcatore appartiene a un&apos;altra famiglia di logger rispetto al suo byte di modello: non viene letto come nessuno dei due.</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>Nessuna registrazione selezionata: il report non mostrerebbe nulla.</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>Nulla è aperto: non c&apos;è alcuna registrazione da salvare o esportare.</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>Una configurazione p2 non contiene letture: non viene salvata né esportata come file di dati.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>Non è stato possibile scrivere il comando nel logger %1</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>Il logout di %1 ha chiuso ciò che era ancora aperto: %2. Ciò che non era stato salvato è andato perso.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>Password del logger</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>Pulsante modello</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>Il file utenti del backup è più vecchio del più recente della cartella, che è stato mantenuto; i giorni dell&apos;audit trail provengono dal backup.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>Il %1, %2 ha ripristinato la gestione utenti da un backup (file utenti generazione %3).</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>Annullato dopo %1 di %2 file; gli altri non sono stati scritti.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>Il report PDF proprio del logger non può disegnare queste lettere e stampa &quot;?&quot; al loro posto:

%1

I testi restano come digitati e i report di questo programma li mostrano per intero. Configurare comunque il logger con questi testi?</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>In %1 non esiste ancora alcun amministratore. Accedere come &quot;admin&quot; con una password vuota, quindi scegliere la password dell&apos;amministratore.</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>La cartella %1 è già in uso: accedere come uno dei suoi amministratori per attivare la gestione utenti.</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>Questo computer apre per la prima volta la cartella della gestione utenti %1: accedere con nome e password di uno dei suoi utenti.</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>Chiudendo questa finestra la gestione utenti resta disattivata su questo computer.</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>Questo accesso è stato rifiutato: in %1 non esiste ancora alcun file utenti, quindi l&apos;unico utente è &quot;admin&quot;, che non ha ancora una password. Accedere come &quot;admin&quot; con una password vuota, quindi sceglierne la password.</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>Solo un amministratore può attivare la gestione utenti.</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>La gestione utenti resta disattivata: l&apos;accesso è stato chiuso prima che qualcuno accedesse. Nulla viene rifiutato e nulla viene scritto nella sua cartella. Spuntare &quot;21CFR parte 11&quot; nelle preferenze per avviarla di nuovo.</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>La gestione utenti non è attiva in questa esecuzione del programma: nessuno ha effettuato l&apos;accesso, quindi nessuno viene disconnesso.</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>la generazione %1 del file utenti è annullata, con ciò che ha modificato negli utenti.</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>le generazioni da %1 a %2 del file utenti sono annullate, con ciò che hanno modificato negli utenti.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>Il %1, %2 ha ripristinato la gestione utenti da un backup il cui file utenti (generazione %3) è più vecchio del più recente noto (generazione %4): %5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Apertura dei file...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>È più grande di %1 kB, molto più di quanto contenga un file delle impostazioni.</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>Un valore serializzato al suo interno dichiara più di quanto contenga.</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>Contiene un valore serializzato di un tipo che nessun file delle impostazioni contiene.</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>Contiene valori serializzati annidati troppo in profondità.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Non può essere letto.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Pronto: collegare un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Pronto: collegare un logger...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Selezionare un modello</translation>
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
        <translation>da %1 a %2</translation>
    </message>
</context>
</TS>
