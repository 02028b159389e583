<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nombre de la aplicación</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.02 - 12/3/2026: edición para Linux + los valores predeterminados del menú LCD conservan los elementos elegidos + corrección de la comprobación de la longitud de la contraseña&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.26.01 - 18/2/2026: compatibilidad con el firmware 4.24 + compatibilidad con el firmware 5.21 + corrección del eje de humedad&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.06 - 26/1/2026, informe de validación con selección múltiple&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.05 - 4/1/2026: compatibilidad con el firmware 4.06 + compatibilidad con el firmware 1.07 + ajuste de la energía de activación de la MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.04 - 13/12/2025, compatibilidad con el firmware 3.07 + corrección del horario de verano en la hora de inicio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.03 - 20/11/2025: corrección de la comprobación del reloj + copia de seguridad y restauración de los datos de usuario + letalidad F0 en el informe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.02 - 29/10/2025: botones de plantilla con imágenes + administración de usuarios con pista de auditoría + cierre de sesión automático&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.25.01 - 7/10/2025: plantillas de configuración&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.06 - 15/9/2025: elección de rangos del PDF para registradores p1LcdRi + perfiles de configuración&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.05 - 23/8/2025: corrección del retardo de inicio superior a un día&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.04 - 1/8/2025: descripción en el PDF + ajustes del menú LCD para registradores p1Lcd + corrección de la comprobación del reloj&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.03 - 10/7/2025: compatibilidad con el firmware 5.17 + corrección del horario de verano en la hora de inicio + retardo del botón de inicio del LCD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.02 - 17/6/2025: corrección de registradores desconectados durante la lectura + compatibilidad con el firmware 3.29 + contraseña del registrador&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.24.01 - 26/5/2025: tiempo dentro de los límites&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.07 - 4/5/2025: duración de las alarmas en las estadísticas&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.06 - 11/4/2025: compatibilidad con el firmware 6.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.05 - 20/3/2025: informe PDF con listado de datos&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.04 - 26/2/2025: corrección de registradores desconectados durante la lectura + página de inicio + exportación TXT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.03 - 4/2/2025: compatibilidad con el firmware 4.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.02 - 12/1/2025, corrección de registradores desconectados durante la lectura + comprobación de actualizaciones + corrección de la posición de la leyenda del gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.23.01 - 21/12/2024: corrección de registros vacíos + guardado automático tras la descarga&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.06 - 29/11/2024, corrección de registros vacíos&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.05 - 6/11/2024, compatibilidad con el firmware 1.19 + elección de la zona horaria + compatibilidad con el firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.04 - 15/10/2024: traducción al portugués + compatibilidad con el firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.03 - 23/9/2024: compatibilidad con el firmware 1.13 + traducción al neerlandés&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.02 - 31/8/2024: corrección del separador decimal en las exportaciones + compatibilidad con el firmware 2.08 + corrección de la comprobación del reloj&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.22.01 - 9/8/2024: traducción al polaco + traducción al danés + corrección de descripciones largas en el PDF&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.07 - 18/7/2024, compatibilidad con el firmware 1.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.06 - 25/6/2024: etiquetas PDF en chino y japonés + corrección de la visualización del retardo de alarma&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.05 - 3/6/2024: compatibilidad con el firmware 5.05&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.04 - 12/5/2024: registradores nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.03 - 20/4/2024: compatibilidad con el firmware 1.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.02 - 28/3/2024: corrección de la duración máxima + registradores Vintor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.21.01 - 6/3/2024, compatibilidad con el firmware 4.24 + corrección de la paginación de la tabla del informe + compatibilidad con el firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.06 - 13/2/2024: corrección del eje de humedad&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.05 - 21/1/2024: serie Wd1 + compatibilidad con el firmware 5.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.04 - 30/12/2023, registradores Rilo + registradores p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.03 - 8/12/2023, corrección de las estadísticas con una sola muestra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.02 - 15/11/2023, compatibilidad con el firmware 3.13 + compatibilidad con el firmware 4.28 + registradores de caja Tuvo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.20.01 - 24/10/2023: canal de luz + compatibilidad con el firmware 1.29 + rango criogénico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.07 - 2/10/2023, corrección de la fecha de la próxima calibración + compatibilidad con el firmware 4.18 + compatibilidad con el firmware 3.17&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.06 - 10/9/2023: tabla de sondas RTD&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.05 - 18/8/2023: variantes con sonda externa + corrección de la paginación de la tabla del informe + corrección del aviso de archivo guardado&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.04 - 27/7/2023, opción de LCD siempre encendido + compatibilidad con el firmware 6.02 + compatibilidad con el firmware 1.01&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.03 - 5/7/2023: corrección de la posición de la leyenda del gráfico + corrección de descripciones largas en el PDF + opción de pitido de alarma&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.02 - 12/6/2023, opción de reinicio manual + corrección de las estadísticas con una sola muestra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.19.01 - 21/5/2023: compatibilidad con el firmware 3.15 + opción de botón de parada + corrección de la visualización del retardo de alarma&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.07 - 29/4/2023: compatibilidad con el firmware 1.25 + inicio por temperatura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.06 - 6/4/2023: modo viaje + registro en bucle&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.05 - 15/3/2023: compatibilidad con el firmware 6.08 + corrección del separador CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.04 - 21/2/2023: corrección del separador CSV + reevaluación en un intervalo elegido&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.03 - 29/1/2023: corrección de las estadísticas con una sola muestra + temas de color del gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.02 - 7/1/2023, exportación JPG del gráfico + compatibilidad con el firmware 3.11&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.18.01 - 16/12/2022: compatibilidad con el firmware 3.13 + cursor y zoom en el gráfico + compatibilidad con el firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.06 - 24/11/2022: corrección de la verificación tras la configuración + marcadores en el gráfico + corrección del nivel de batería con firmware antiguo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.05 - 1/11/2022: anotaciones en el gráfico + compatibilidad con el firmware 5.27&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.04 - 10/10/2022, registro anual de producción + actualización de firmware desde el servidor + historial de firmware&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.03 - 18/9/2022: corrección del nivel de batería con firmware antiguo + corrección de la solicitud de contraseña&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.02 - 26/8/2022: corrección de la posición de la leyenda del gráfico + compatibilidad con el firmware 4.18 + corrección del separador CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.17.01 - 4/8/2022, corrección de registros vacíos&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.07 - 13/7/2022, calibración de hasta siete puntos + calibración de humedad + compatibilidad con el firmware 3.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.06 - 20/6/2022: fusión de calibraciones + fechas de calibración desde el servidor&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.05 - 29/5/2022: informe de calidad&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.04 - 7/5/2022: compatibilidad con el firmware 5.29&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.03 - 15/4/2022: corrección de la visualización del retardo de alarma + declaración de exactitud para un lote + protocolo de tratamiento térmico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.02 - 23/3/2022: corrección de la comprobación del reloj&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.16.01 - 1/3/2022: archivo CSV de datos brutos con el informe de validación&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.06 - 7/2/2022, letalidad F0 en el informe + ajuste de la energía de activación de la MKT + informe de validación con selección múltiple&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.05 - 15/1/2022: corrección del retardo de inicio superior a un día + copia de seguridad y restauración de los datos de usuario + compatibilidad con el firmware 6.00&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.04 - 24/12/2021: compatibilidad con el firmware 4.24 + corrección del retardo de inicio superior a un día&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.03 - 2/12/2021, corrección de descripciones largas en el PDF + corrección de las estadísticas con una sola muestra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.02 - 9/11/2021: cierre de sesión automático&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.15.01 - 18/10/2021: botones de plantilla con imágenes + administración de usuarios con pista de auditoría&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.07 - 26/9/2021: compatibilidad con el firmware 1.21 + plantillas de configuración&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.06 - 3/9/2021: perfiles de configuración + corrección de la paginación de la tabla del informe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.05 - 12/8/2021, elección de rangos del PDF para registradores p1LcdRi + corrección de la duración máxima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.04 - 21/7/2021: ajustes del menú LCD para registradores p1Lcd&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.03 - 29/6/2021, descripción en el PDF + corrección de los límites en Fahrenheit + compatibilidad con el firmware 5.13&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.02 - 6/6/2021, retardo del botón de inicio del LCD + compatibilidad con el firmware 3.07 + corrección de las estadísticas con una sola muestra&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.14.01 - 15/5/2021, corrección de la visualización del retardo de alarma + contraseña del registrador&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.06 - 23/4/2021: corrección de la fecha de la próxima calibración + tiempo dentro de los límites&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.05 - 31/3/2021: corrección de la posición de la leyenda del gráfico + corrección de la fecha de la próxima calibración&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.04 - 9/3/2021, duración de las alarmas en las estadísticas&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.03 - 15/2/2021: exportación TXT + informe PDF con listado de datos&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.02 - 23/1/2021: corrección de la comprobación del reloj + compatibilidad con el firmware 3.13 + compatibilidad con el firmware 2.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.13.01 - 1/1/2021: página de inicio + compatibilidad con el firmware 2.28&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.07 - 10/12/2020: compatibilidad con el firmware 4.00 + corrección de la solicitud de contraseña + corrección de la paginación de la tabla del informe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.06 - 18/11/2020, compatibilidad con el firmware 5.05 + compatibilidad con el firmware 6.14 + comprobación de actualizaciones&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.05 - 26/10/2020: corrección del nivel de batería con firmware antiguo + elección de la zona horaria + guardado automático tras la descarga&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.04 - 4/10/2020: traducción al neerlandés + traducción al portugués&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.03 - 12/9/2020: traducción al danés + corrección de registradores desconectados durante la lectura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.02 - 20/8/2020, etiquetas PDF en chino y japonés + traducción al polaco + compatibilidad con el firmware 3.23&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.12.01 - 29/7/2020: registradores Vintor + registradores nanoK&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.07 - 7/7/2020: compatibilidad con el firmware 4.10&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.06 - 14/6/2020, corrección de la solicitud de contraseña + serie Wd1&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.05 - 23/5/2020: registradores p2&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.04 - 1/5/2020, corrección de descripciones largas en el PDF + corrección del horario de verano en la hora de inicio&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.03 - 8/4/2020: registradores Rilo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.02 - 17/3/2020: rango criogénico + registradores de caja Tuvo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.11.01 - 24/2/2020: canal de luz + corrección de la visualización del retardo de alarma&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.06 - 2/2/2020: corrección del nivel de batería con firmware antiguo + compatibilidad con el firmware 1.21 + corrección del separador decimal en las exportaciones&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.05 - 10/1/2020: corrección de los límites en Fahrenheit + tabla de sondas RTD + compatibilidad con el firmware 4.16&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.04 - 19/12/2019: variantes con sonda externa + corrección del separador CSV&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.03 - 27/11/2019, opción de LCD siempre encendido&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.02 - 4/11/2019: corrección de la paginación de la tabla del informe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.10.01 - 13/10/2019: opción de pitido de alarma&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.07 - 21/9/2019: corrección de la paginación de la tabla del informe + corrección de la comprobación del reloj + compatibilidad con el firmware 5.21&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.06 - 29/8/2019: corrección de descripciones largas en el PDF + opción de reinicio manual + corrección de la paginación de la tabla del informe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.05 - 7/8/2019: inicio por temperatura + compatibilidad con el firmware 4.12 + opción de botón de parada&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.04 - 16/7/2019: corrección de la solicitud de contraseña&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.03 - 24/6/2019: registro en bucle&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.02 - 1/6/2019, modo viaje + compatibilidad con el firmware 3.07&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.09.01 - 10/5/2019: reevaluación en un intervalo elegido&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.06 - 18/4/2019: corrección de la comprobación del reloj&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.05 - 26/3/2019: exportación JPG del gráfico + temas de color del gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.04 - 4/3/2019: cursor y zoom en el gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.03 - 10/2/2019, historial de firmware + anotaciones en el gráfico + marcadores en el gráfico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.02 - 18/1/2019: actualización de firmware desde el servidor + compatibilidad con el firmware 6.04&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.08.01 - 27/12/2018: registro anual de producción&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.07 - 5/12/2018: corrección de la verificación tras la configuración&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.06 - 12/11/2018: fechas de calibración desde el servidor + calibración de hasta siete puntos + calibración de humedad&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.05 - 21/10/2018: fusión de calibraciones + corrección del nivel de batería con firmware antiguo&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.04 - 29/9/2018, informe de calidad + corrección del separador decimal en las exportaciones + corrección de la duración máxima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.03 - 7/9/2018: declaración de exactitud para un lote + compatibilidad con el firmware 5.27 + protocolo de tratamiento térmico&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.02 - 15/8/2018: compatibilidad con el firmware 2.04 + archivo CSV de datos brutos con el informe de validación&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.07.01 - 24/7/2018, corrección de descripciones largas en el PDF + corrección de la duración máxima&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.06 - 2/7/2018: informe de validación con selección múltiple&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.05 - 9/6/2018: corrección de la solicitud de contraseña + compatibilidad con el firmware 3.07 + ajuste de la energía de activación de la MKT&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.04 - 18/5/2018: corrección del aviso de archivo guardado&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.03 - 26/4/2018: letalidad F0 en el informe&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.02 - 3/4/2018, cierre de sesión automático + copia de seguridad y restauración de los datos de usuario&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.06.01 - 12/3/2018, administración de usuarios con pista de auditoría&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.30 - 18/2/2018: corrección de registradores desconectados durante la lectura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.29 - 27/1/2018: compatibilidad con el firmware 5.13 + botones de plantilla con imágenes + corrección de registradores desconectados durante la lectura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.28 - 4/1/2018: plantillas de configuración + corrección de registradores desconectados durante la lectura&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.27 - 13/12/2017, corrección de la solicitud de contraseña + perfiles de configuración&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.26 - 21/11/2017: corrección del nivel de batería con firmware antiguo + corrección de la visualización del retardo de alarma&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.25 - 29/10/2017: elección de rangos del PDF para registradores p1LcdRi&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;1.05.24 - 7/10/2017: ajustes del menú LCD para registradores p1Lcd + compatibilidad con el firmware 1.23&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Written and maintained by the PemtoManager development team</source>
        <translation>Escrito y mantenido por el equipo de desarrollo de PemtoManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>CAppConfig</name>
    <message>
        <source>The configuration file %1 is not used: %2 The server, the cipher key and the user administration key it sets are not known until it is put right.</source>
        <translation>El archivo de configuración %1 no se utiliza: %2 El servidor, la clave de cifrado y la clave de la administración de usuarios que define no se conocen hasta que se corrija.</translation>
    </message>
</context>
<context>
    <name>CChamber</name>
    <message>
        <source>Chamber lookup tables left out of %1: %2</source>
        <translation>Tablas de consulta de cámara omitidas de %1: %2</translation>
    </message>
    <message>
        <source>The chamber lookup tables %1 are refused: %2</source>
        <translation>Se rechazan las tablas de consulta de cámara %1: %2</translation>
    </message>
</context>
<context>
    <name>CConfigWriter</name>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Error de verificación, registrador: </translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Error de configuración, registrador: </translation>
    </message>
    <message>
        <source>the logger did not answer the clock command in time</source>
        <translation>el registrador no respondió a tiempo a la orden del reloj</translation>
    </message>
    <message>
        <source>the logger answered a clock that cannot be read</source>
        <translation>el registrador devolvió una hora que no se puede leer</translation>
    </message>
    <message>
        <source>the logger clock is %1 s ahead</source>
        <translation>el reloj del registrador va %1 s adelantado</translation>
    </message>
    <message>
        <source>the logger clock is %1 s behind</source>
        <translation>el reloj del registrador va %1 s atrasado</translation>
    </message>
    <message>
        <source>the data file could not be read back</source>
        <translation>no se pudo volver a leer el archivo de datos</translation>
    </message>
    <message>
        <source>header byte %1 differs from what was written</source>
        <translation>el byte %1 de la cabecera difiere de lo escrito</translation>
    </message>
    <message>
        <source>the logger PDF differs from the one written</source>
        <translation>el PDF del registrador difiere del escrito</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>no se pudo escribir la orden del reloj</translation>
    </message>
    <message>
        <source>the logger PDF could not be written</source>
        <translation>no se pudo escribir el PDF del registrador</translation>
    </message>
    <message>
        <source>the data file could not be written</source>
        <translation>no se pudo escribir el archivo de datos</translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Verificando registrador: </translation>
    </message>
    <message>
        <source>the commands that start the configuration could not be written</source>
        <translation>no se pudieron escribir las órdenes que inician la configuración</translation>
    </message>
    <message>
        <source>not a logger that is read back</source>
        <translation>no es un registrador que se vuelva a leer</translation>
    </message>
    <message>
        <source>the logger&apos;s drive is not there (%1)</source>
        <translation>la unidad del registrador no está (%1)</translation>
    </message>
    <message>
        <source>its data file is not on the drive any more: %1</source>
        <translation>su archivo de datos ya no está en la unidad: %1</translation>
    </message>
    <message>
        <source>the data file on the drive is not this logger&apos;s: %1</source>
        <translation>el archivo de datos de la unidad no es de este registrador: %1</translation>
    </message>
    <message>
        <source>Configuration not verified, Logger: </source>
        <translation>Configuración no verificada, registrador: </translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away during the configuration</source>
        <translation>su unidad «%1» (%2) desapareció durante la configuración</translation>
    </message>
    <message>
        <source>the logger PDF could not be read back</source>
        <translation>no se pudo volver a leer el PDF del registrador</translation>
    </message>
    <message>
        <source>%1 ends before byte %2 of what was written</source>
        <translation>%1 termina antes del byte %2 de lo escrito</translation>
    </message>
    <message>
        <source>%1 holds more bytes than were written, from byte %2 on</source>
        <translation>%1 contiene más bytes de los escritos, a partir del byte %2</translation>
    </message>
    <message>
        <source>%1 reads back byte %2 as %3 where %4 was written</source>
        <translation>%1 devuelve el byte %2 como %3 donde se escribió %4</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>El servidor no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>El servidor respondió %1 %2.</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 kB such an answer may hold.</source>
        <translation>La respuesta supera los %1 kB que puede ocupar una respuesta de este tipo.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not the configured server: it was not followed.</source>
        <translation>El servidor redirigió la solicitud a %1, que no es el servidor configurado: no se siguió.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>ninguna dirección</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está cortada</translation>
    </message>
    <message>
        <source>The server sent the request on %1 times without answering it (last to %2): a loop of redirects, not followed further.</source>
        <translation>El servidor reenvió la solicitud %1 veces sin responderla (la última a %2): un bucle de redirecciones, que no se sigue más.</translation>
    </message>
    <message>
        <source>The server sent its answer in an encoding that was not asked for (%1).</source>
        <translation>El servidor envió su respuesta en una codificación que no se solicitó (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s compressed answer cannot be read: %1.</source>
        <translation>No se puede leer la respuesta comprimida del servidor: %1.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>the shared settings folder %1 cannot be reached</source>
        <translation>no se puede acceder a la carpeta de configuración compartida %1</translation>
    </message>
    <message>
        <source>it is refused (%1); the shared settings were not saved</source>
        <translation>se rechaza (%1); la configuración compartida no se guardó</translation>
    </message>
    <message>
        <source>The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.</source>
        <translation>El archivo de configuración %1 no se ha leído y se ha apartado como %2: %3 El programa se inicia con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start the program again.</source>
        <translation>No se puede leer el archivo de configuración %1: %2 Tampoco se ha podido apartar; muévalo y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>The shared settings file %1 is not used: %2 This computer&apos;s own settings are used.</source>
        <translation>No se usa el archivo de configuración compartido %1: %2 Se usa la configuración propia de este equipo.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>No se eligió ningún archivo.</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2</source>
        <translation>Se rechaza el archivo de calibración %1: %2</translation>
    </message>
    <message>
        <source>It holds no settings of this program (no &quot;appVersion&quot; under [Settings]).</source>
        <translation>No contiene ajustes de este programa (no hay &quot;appVersion&quot; en [Settings]).</translation>
    </message>
</context>
<context>
    <name>CFileKind</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es una tubería con nombre, no un archivo.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>Es un enlace simbólico, no un archivo.</translation>
    </message>
    <message>
        <source>It is larger than %1 kB, far more than such a file holds.</source>
        <translation>Ocupa más de %1 kB, mucho más de lo que contiene un archivo de este tipo.</translation>
    </message>
</context>
<context>
    <name>CFileWriter</name>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>solo %1 de %2 bytes llegaron al disco</translation>
    </message>
    <message>
        <source>a change lies outside the file</source>
        <translation>un cambio queda fuera del archivo</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>no se pudo escribir el archivo completo</translation>
    </message>
    <message>
        <source>the value of %1 would not read back as it is</source>
        <translation>el valor de %1 no se volvería a leer tal como es</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo de registrador:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versión de firmware actual:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nuevo archivo de firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nueva versión de firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Comprobar firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>This logger takes no firmware file.</source>
        <translation>Este registrador no admite archivos de firmware.</translation>
    </message>
    <message>
        <source>The firmware file cannot be used for this logger.</source>
        <translation>El archivo de firmware no se puede usar con este registrador.</translation>
    </message>
    <message>
        <source>The logger&apos;s data are kept in %1</source>
        <translation>Los datos del registrador se guardan en %1</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar actualización de firmware</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Actualización finalizada...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>El registrador no respondió en %1 s.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Esperando a que el registrador se reinicie...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was written to it.</source>
        <translation>Se ha conectado otro registrador en su lugar: no se ha escrito nada en él.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Cargando firmware...</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfigurando el registrador...</translation>
    </message>
    <message>
        <source>Another logger was connected in its place: nothing was configured.</source>
        <translation>Se ha conectado otro registrador en su lugar: no se ha configurado nada.</translation>
    </message>
    <message>
        <source>The logger is not connected.</source>
        <translation>El registrador no está conectado.</translation>
    </message>
    <message>
        <source>The firmware file carries no version.</source>
        <translation>El archivo de firmware no indica ninguna versión.</translation>
    </message>
    <message>
        <source>The logger&apos;s serial gives no file name for the safety copy.</source>
        <translation>Con el número de serie del registrador no se puede formar un nombre de archivo para la copia de seguridad.</translation>
    </message>
    <message>
        <source>The logger&apos;s data could not be saved to %1: nothing was written to the logger.</source>
        <translation>No se han podido guardar los datos del registrador en %1: no se ha escrito nada en el registrador.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Cargar firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Reiniciar registrador</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger.</source>
        <translation>No se ha podido escribir el firmware en el registrador.</translation>
    </message>
    <message>
        <source>The logger came back without the new firmware: nothing was configured.</source>
        <translation>El registrador ha vuelto sin el nuevo firmware: no se ha configurado nada.</translation>
    </message>
    <message>
        <source>The safety copy could not be read: nothing was configured.</source>
        <translation>No se ha podido leer la copia de seguridad: no se ha configurado nada.</translation>
    </message>
    <message>
        <source>The logger does not hold the configuration that was written.</source>
        <translation>El registrador no contiene la configuración que se escribió.</translation>
    </message>
    <message>
        <source>The configuration could not be written to the logger.</source>
        <translation>No se ha podido escribir la configuración en el registrador.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware list names no firmware file.</source>
        <translation>La lista de firmware del servidor no indica ningún archivo de firmware.</translation>
    </message>
    <message>
        <source>The server&apos;s firmware file %1 is not for this logger.</source>
        <translation>El archivo de firmware %1 del servidor no es para este registrador.</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Actualización de firmware... %1 %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.pmf)</source>
        <translation>%1 (*.hex);;%2 (*.pmf)</translation>
    </message>
    <message>
        <source>The upgrade request could not be written to the logger</source>
        <translation>No se ha podido escribir la solicitud de actualización en el registrador</translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger</source>
        <translation>No se ha podido escribir el comando del reloj en el registrador</translation>
    </message>
    <message>
        <source>The firmware could not be written to the logger</source>
        <translation>No se ha podido escribir el firmware en el registrador</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>no record mark &apos;:&apos;</source>
        <translation>falta la marca de registro &apos;:&apos;</translation>
    </message>
    <message>
        <source>not a hexadecimal digit</source>
        <translation>no es un dígito hexadecimal</translation>
    </message>
    <message>
        <source>record too short</source>
        <translation>registro demasiado corto</translation>
    </message>
    <message>
        <source>record length does not match its byte count</source>
        <translation>la longitud del registro no coincide con su número de bytes</translation>
    </message>
    <message>
        <source>record checksum wrong</source>
        <translation>suma de comprobación del registro incorrecta</translation>
    </message>
    <message>
        <source>Firmware file, line %1: %2</source>
        <translation>Archivo de firmware, línea %1: %2</translation>
    </message>
    <message>
        <source>data after the end record</source>
        <translation>datos después del registro final</translation>
    </message>
    <message>
        <source>extended address record without two data bytes</source>
        <translation>registro de dirección extendida sin dos bytes de datos</translation>
    </message>
    <message>
        <source>Firmware file: the end record is missing</source>
        <translation>Archivo de firmware: falta el registro final</translation>
    </message>
    <message>
        <source>Firmware file: the last line is not the end record %1</source>
        <translation>Archivo de firmware: la última línea no es el registro final %1</translation>
    </message>
    <message>
        <source>Cannot open the firmware file %1: %2</source>
        <translation>No se puede abrir el archivo de firmware %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1: %2</source>
        <translation>No se puede leer el archivo de firmware %1: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large</source>
        <translation>El archivo de firmware %1 es demasiado grande</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>No se puede escribir la imagen de firmware %1: %2</translation>
    </message>
    <message>
        <source>The firmware image has %1 bytes; this logger needs %2</source>
        <translation>La imagen de firmware tiene %1 bytes; este registrador necesita %2</translation>
    </message>
    <message>
        <source>The firmware image is damaged (check word at %1 wrong)</source>
        <translation>La imagen de firmware está dañada (palabra de control incorrecta en %1)</translation>
    </message>
    <message>
        <source>This logger model takes no firmware image</source>
        <translation>Este modelo de registrador no admite imágenes de firmware</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large for this logger</source>
        <translation>El archivo de firmware %1 es demasiado grande para este registrador</translation>
    </message>
    <message>
        <source>%1 is no firmware file (*.hex, *.pmf)</source>
        <translation>%1 no es un archivo de firmware (*.hex, *.pmf)</translation>
    </message>
    <message>
        <source>The firmware is for hardware version %1; this logger has hardware version %2</source>
        <translation>El firmware es para la versión de hardware %1; este registrador tiene la versión de hardware %2</translation>
    </message>
    <message>
        <source>The firmware file %1 is named for version %2 but holds version %3</source>
        <translation>El archivo de firmware %1 lleva el nombre de la versión %2 pero contiene la versión %3</translation>
    </message>
    <message>
        <source>%1 names no firmware image of a logger model and version</source>
        <translation>%1 no designa ninguna imagen de firmware de un modelo y versión de registrador</translation>
    </message>
    <message>
        <source>The firmware file %1 is not for this logger: the name of a %2 firmware file begins with &quot;%2&quot;</source>
        <translation>El archivo de firmware %1 no es para este registrador: el nombre de un archivo de firmware de %2 empieza por &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>CFirmwareUpload</name>
    <message>
        <source>%1 is not the data file of this logger</source>
        <translation>%1 no es el archivo de datos de este registrador</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2)</source>
        <translation>El firmware para la versión de hardware %1 no es válido para este registrador (versión de hardware %2)</translation>
    </message>
    <message>
        <source>The firmware image is for hardware version %1, not %2</source>
        <translation>La imagen de firmware es para la versión de hardware %1, no para la %2</translation>
    </message>
    <message>
        <source>The firmware upload could not be announced to the logger</source>
        <translation>No se ha podido anunciar la carga del firmware al registrador</translation>
    </message>
    <message>
        <source>The logger was not told to take the new firmware</source>
        <translation>No se ha indicado al registrador que adopte el nuevo firmware</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed</source>
        <translation>Error al escribir el firmware en el registrador</translation>
    </message>
</context>
<context>
    <name>CFolderLock</name>
    <message>
        <source>The lock file %1 is held by another program since %2.</source>
        <translation>El archivo de bloqueo %1 lo mantiene otro programa desde %2.</translation>
    </message>
    <message>
        <source>The lock file %1 is held by %2 on the computer %3 (process %4) since %5.</source>
        <translation>El archivo de bloqueo %1 lo mantiene %2 en el equipo %3 (proceso %4) desde %5.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be written: %2.</source>
        <translation>No se puede escribir el archivo de bloqueo %1: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>No se puede usar el archivo de bloqueo %1: %2.</translation>
    </message>
    <message>
        <source>it holds no lock</source>
        <translation>no contiene ningún bloqueo</translation>
    </message>
</context>
<context>
    <name>CInstanceLock</name>
    <message>
        <source>PemtoManager is already running.</source>
        <translation>PemtoManager ya se está ejecutando.</translation>
    </message>
    <message>
        <source>It opens %1.</source>
        <translation>Abre %1.</translation>
    </message>
    <message>
        <source>It could not be asked to open %1.</source>
        <translation>No se le ha podido pedir que abra %1.</translation>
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
        <translation>Asegúrese de elegir la zona horaria local correcta.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Para cambiar la zona horaria, vaya a &quot;Preferencias&quot;</translation>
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
        <translation>Menú LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Registros</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Inicio / Parada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opciones LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostrar alarmas</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar temp./hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grande / Temp. pequeña</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostrar temp./30s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Rangos PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Fijar máx. / mín.</translation>
    </message>
</context>
<context>
    <name>CLoggerDrive</name>
    <message>
        <source>its drive (%1) went away</source>
        <translation>su unidad (%1) desapareció</translation>
    </message>
    <message>
        <source>its drive &quot;%1&quot; (%2) went away</source>
        <translation>su unidad «%1» (%2) desapareció</translation>
    </message>
</context>
<context>
    <name>CLoggerModel</name>
    <message>
        <source>Cannot read the logger PDF template %1: %2</source>
        <translation>No se puede leer la plantilla PDF del registrador %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file.</source>
        <translation>%1 no es un archivo PDF.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 is too large: the logger cannot address all of its fields.</source>
        <translation>La plantilla PDF del registrador %1 es demasiado grande: el registrador no puede direccionar todos sus campos.</translation>
    </message>
    <message>
        <source>The logger PDF template %1 holds letters that are not escaped; it cannot keep its size.</source>
        <translation>La plantilla PDF del registrador %1 contiene caracteres sin escapar; no puede conservar su tamaño.</translation>
    </message>
    <message>
        <source>Cannot write the logger PDF template %1: %2</source>
        <translation>No se puede escribir la plantilla PDF del registrador %1: %2</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message>
        <source>It is too large to be a logger&apos;s data file (more than %1 MB).</source>
        <translation>Es demasiado grande para ser el archivo de datos de un registrador (más de %1 MB).</translation>
    </message>
    <message>
        <source>It is shorter than a logger&apos;s header.</source>
        <translation>Es más corto que la cabecera de un registrador.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger; this logger is a &quot;%3&quot;. Nothing was loaded.</source>
        <translation>La plantilla %1 se hizo para un registrador &quot;%2&quot;; este registrador es un &quot;%3&quot;. No se cargó nada.</translation>
    </message>
    <message>
        <source>The template %1 was made for a &quot;%2&quot; logger with other sensors or another memory size than this one. Nothing was loaded.</source>
        <translation>La plantilla %1 se hizo para un registrador &quot;%2&quot; con otros sensores u otro tamaño de memoria que este. No se cargó nada.</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>No se pudo leer la plantilla: %1</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>No se ha podido crear la carpeta: %1</translation>
    </message>
    <message>
        <source>No file name inside the home path could be formed.</source>
        <translation>No se ha podido formar ningún nombre de archivo dentro de la ruta principal.</translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Los archivos se han guardado correctamente:</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Recargar registrador: </translation>
    </message>
    <message>
        <source>It does not begin as this logger&apos;s data files do.</source>
        <translation>No empieza como los archivos de datos de este registrador.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Su contenido está dañado o incompleto.</translation>
    </message>
    <message>
        <source>The logger&apos;s data file %1 is not read: %2</source>
        <translation>No se lee el archivo de datos %1 del registrador: %2</translation>
    </message>
    <message>
        <source>The automatic save could not write these files:</source>
        <translation>El guardado automático no pudo escribir estos archivos:</translation>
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
        <translation>Sin contraseña</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Definir contraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Introduzca la nueva contraseña</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Repita la nueva contraseña</translation>
    </message>
    <message>
        <source>The logger cannot store this password: use Latin-1 characters other than ÿ</source>
        <translation>El registrador no puede guardar esta contraseña: use caracteres Latin-1 distintos de ÿ</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Longitud máxima de la contraseña: 16 caracteres</translation>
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
        <translation>Este registrador / archivo está protegido con contraseña.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>ALARMA</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Hora/Fecha (dd/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Lecturas</translation>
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
        <translation>No se ha escrito la plantilla PDF del registrador: %1 &quot;%2&quot; contiene &quot;%3&quot;, que el registrador tomaría por uno de sus propios campos.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 cannot be replaced.</source>
        <translation>No se ha escrito la plantilla PDF del registrador: no se puede sustituir %1.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Lcd logger.</source>
        <translation>No se ha escrito la plantilla PDF del registrador: no es un registrador p1Lcd.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Temp. int. de un solo uso</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Dur. viaje conf.:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidad temp.:</translation>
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
        <translation>Rango temp.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Retardo de inicio:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parámetro no definido</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurado por:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurado el:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumen / Estadísticas</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not start a document.</source>
        <translation>No se ha escrito la plantilla PDF del registrador: la biblioteca PDF no ha podido iniciar un documento.</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Características &amp; configuración</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmas (tiempo por encima / por debajo de las alarmas)</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Lcd tiene una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Este p1Lcd, con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido calibrado en la cámara de calibración de Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: %1 could not be saved.</source>
        <translation>No se ha escrito la plantilla PDF del registrador: no se ha podido guardar %1.</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Este p1Ri, con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido calibrado en la cámara de calibración de Pemto.</translation>
    </message>
    <message>
        <source>This p1HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1HT tiene una exactitud de +/-0.2°C de -40°C a +125°C (-40°F a +257°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Ri tiene una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1RiH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este p1RiH tiene una exactitud típica de humedad relativa de 1.8 %RH de 0 a 100%RH, un tiempo de respuesta (T63%) de 4s y una resolución de 0.01 %RH.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no Tuvo logger.</source>
        <translation>No se ha escrito la plantilla PDF del registrador: no es un registrador Tuvo.</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Pemto.</source>
        <translation>Este p1Lcd, con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido probado en la cámara climática de Pemto.</translation>
    </message>
    <message>
        <source>Pemto Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocolo Pemto de inactivación térmica de virus    Archivo creado:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Informe de calidad                 Archivo creado el:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de registros:</translation>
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
        <translation>Duración del viaje:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tiempo dentro de límites:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética media:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado el:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Detenido el:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>El equipo de referencia utilizado es trazable al National Institute of Standards and Technology. Dispositivo:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Declaración de exactitud: </translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Resumen / Estadísticas         Archivo creado el:</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Lcd tiene una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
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
        <translation>Humedad %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Este p1Lcd tiene una exactitud de ±2.0%RH de 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Este p1Lcd tiene una exactitud de ±0.3°C de -40°C a +80°C.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: the PDF library could not add a page.</source>
        <translation>No se ha escrito la plantilla PDF del registrador: la biblioteca PDF no ha podido añadir una página.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1LcdRi logger.</source>
        <translation>No se ha escrito la plantilla PDF del registrador: no es un registrador p1LcdRi.</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Lcd tiene una exactitud de ±0.2°C de -40°C a +80°C y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Este p1Lcd tiene una exactitud de ±0.3°C de -40°C a +130°C.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Rango hum.:</translation>
    </message>
    <message>
        <source>This p1Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Pemto.</source>
        <translation>Este p1Lcd, con una exactitud de +/-0.2°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido calibrado en la cámara de calibración de Pemto.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template was not written: no p1Ri logger.</source>
        <translation>No se ha escrito la plantilla PDF del registrador: no es un registrador p1Ri.</translation>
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
        <translation>Este p1Ri tiene una exactitud típica de temperatura de +/-0.2°C de -40°C a +80°C (-40°F a +176°F), un tiempo de respuesta (T63%) de 2s y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Ri has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este p1Ri tiene una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This p1Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este p1Lcd tiene una exactitud típica de humedad relativa de 1.8 %RH de 0 a 100%RH, un tiempo de respuesta (T63%) de 4s y una resolución de 0.01 %RH.</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Registrador inteligente multiuso</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N.º de serie del sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Estado de alarmas/Estadísticas</translation>
    </message>
    <message>
        <source>This Rilo with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Calvirex Recorders Calibration Chamber.</source>
        <translation>Este Rilo, con una exactitud de +/-0.5°C de -40°C a -10°C y de +/-0.3°C de -10°C a 80°C (+/-0.9°F de -40°F a 14°F, +/-0.6°F de 14°F a 176°F) y una resolución de 0.01°C (°F), ha sido calibrado en temperatura en la cámara de calibración de Calvirex Recorders.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humedad máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humedad mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humedad media:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>H. verano</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En retardo de inicio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporizador de inicio</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Registros alcanzado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de parada</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Próxima calibración:</translation>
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
        <translation>Fuera de lím.</translation>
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
        <translation>no definido</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Archivo creado por:</translation>
    </message>
    <message>
        <source>No selected logger is a p1LcdRi logger with a recording.</source>
        <translation>Ninguno de los registradores seleccionados es un p1LcdRi con datos registrados.</translation>
    </message>
    <message>
        <source>The reference logger&apos;s interval is 0 s, so the cycle has no steps.</source>
        <translation>El intervalo del registrador de referencia es de 0 s, por lo que el ciclo no tiene pasos.</translation>
    </message>
    <message>
        <source>The cycle holds more than %1 steps at the reference logger&apos;s interval: the recordings lie too far apart.</source>
        <translation>Con el intervalo del registrador de referencia, el ciclo tiene más de %1 pasos: los registros están demasiado separados.</translation>
    </message>
    <message>
        <source>The PDF library could not begin the report.</source>
        <translation>La biblioteca PDF no ha podido iniciar el informe.</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Este informe se ha generado con el siguiente conjunto de datos brutos:</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Inicio del ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fin del ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duración del ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Registradores:</translation>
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
        <translation>El equipo de referencia utilizado es trazable al National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Puntos calientes &amp; fríos</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Puntos altos &amp; bajos</translation>
    </message>
    <message>
        <source>Cancelled: no report was written, and the files already there were kept.</source>
        <translation>Cancelado: no se escribió ningún informe y se conservaron los archivos existentes.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>No se ha podido guardar el informe como %1.</translation>
    </message>
    <message>
        <source>The raw-data file %1 could not be written: %2</source>
        <translation>No se ha podido escribir el archivo de datos brutos %1: %2</translation>
    </message>
    <message>
        <source>The raw-data file was cancelled; %1 was left as it was.</source>
        <translation>Se canceló el archivo de datos brutos; %1 quedó sin cambios.</translation>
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
        <translation>Fecha hora</translation>
    </message>
    <message>
        <source>R.H.%</source>
        <translation>H.R.%</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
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
        <translation>Humedad interna (%RH)</translation>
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
        <translation>Fecha &amp; hora</translation>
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
        <translation>Humedad (%RH)</translation>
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
        <translation>El almacén protegido %1 no se utiliza: %2 Las credenciales y claves guardadas allí no se conocen, y no se puede guardar ninguna hasta que se corrija.</translation>
    </message>
</context>
<context>
    <name>CServerLink</name>
    <message>
        <source>No server is configured.</source>
        <translation>No hay ningún servidor configurado.</translation>
    </message>
    <message>
        <source>The address is not on the server.</source>
        <translation>La dirección no está en el servidor.</translation>
    </message>
    <message>
        <source>The query could not be enciphered.</source>
        <translation>No se ha podido cifrar la consulta.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>No se ha encontrado información de actualización en el servidor:</translation>
    </message>
    <message>
        <source>Server request failed: %1</source>
        <translation>Error en la solicitud al servidor: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the Rilo during the next configuration.
</source>
        <translation>Se han descargado nuevos coeficientes de calibración, que se transferirán al Rilo en la próxima configuración.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>La nueva fecha de calibración es: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>La fecha de la próxima calibración es: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>No se ha encontrado el archivo de calibración en el servidor.</translation>
    </message>
    <message>
        <source>The file from the server is too large: not saved.</source>
        <translation>El archivo del servidor es demasiado grande: no se ha guardado.</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Hay una nueva versión disponible: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>¿Desea instalar esta actualización?</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>No se ha podido abrir la página de descarga.</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Esta aplicación está actualizada: </translation>
    </message>
    <message>
        <source>The file from the server could not be saved: %1</source>
        <translation>No se ha podido guardar el archivo del servidor: %1</translation>
    </message>
    <message>
        <source>no logger is selected</source>
        <translation>no hay ningún registrador seleccionado</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>The calibration file from the server for %1 is refused: %2</source>
        <translation>Se rechaza el archivo de calibración del servidor para %1: %2</translation>
    </message>
    <message>
        <source>The file from the server is no firmware image: not saved (%1).</source>
        <translation>El archivo del servidor no es una imagen de firmware: no se guardó (%1).</translation>
    </message>
    <message>
        <source>the calibration dates of %1</source>
        <translation>las fechas de calibración de %1</translation>
    </message>
    <message>
        <source>sending the calibration dates of %1</source>
        <translation>envío de las fechas de calibración de %1</translation>
    </message>
    <message>
        <source>sending the description of %1</source>
        <translation>envío de la descripción de %1</translation>
    </message>
    <message>
        <source>the firmware list</source>
        <translation>la lista de firmware</translation>
    </message>
    <message>
        <source>the firmware image %1</source>
        <translation>la imagen de firmware %1</translation>
    </message>
    <message>
        <source>the calibration coefficients of %1</source>
        <translation>los coeficientes de calibración de %1</translation>
    </message>
    <message>
        <source>the calibration file of %1</source>
        <translation>el archivo de calibración de %1</translation>
    </message>
    <message>
        <source>the upgrade program</source>
        <translation>el programa de actualización</translation>
    </message>
    <message>
        <source>the update information</source>
        <translation>la información de actualización</translation>
    </message>
    <message>
        <source>the request of kind %1</source>
        <translation>la solicitud de tipo %1</translation>
    </message>
    <message>
        <source>more than %1 requests about this logger within a minute; this one was not sent.</source>
        <translation>más de %1 solicitudes sobre este registrador en un minuto; esta no se ha enviado.</translation>
    </message>
    <message>
        <source>Server request failed: %1 (%2)</source>
        <translation>Error en la solicitud al servidor: %1 (%2)</translation>
    </message>
    <message>
        <source>The server did not take what was sent for %1: it answered &quot;%2&quot;.</source>
        <translation>El servidor no aceptó lo enviado para %1: respondió «%2».</translation>
    </message>
    <message>
        <source>its answer is empty.</source>
        <translation>su respuesta está vacía.</translation>
    </message>
    <message>
        <source>The calibration dates from the server for %1 are refused: %2</source>
        <translation>Se rechazan las fechas de calibración del servidor para %1: %2</translation>
    </message>
    <message>
        <source>the answer is empty.</source>
        <translation>la respuesta está vacía.</translation>
    </message>
    <message>
        <source>the answer is no calibration information.</source>
        <translation>la respuesta no es información de calibración.</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Ajustes predeterminados</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Ruta principal</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Crear subcarpeta por:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Fecha (aaaammdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nombre de archivo tras el separador &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hora del Este - Ontario &amp;amp; Quebec - la mayoría de las ubicaciones&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Hora actual en la ubicación indicada:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unidad de temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV de Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimal de Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energía de activación MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Retardo botón inicio (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Sin actualización auto.</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Módulo botones plantilla</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Módulo actualiz. calibración</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Módulo actualiz. fechas calib.</translation>
    </message>
    <message>
        <source>User Offset Module</source>
        <translation>Módulo offset de usuario</translation>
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
        <translation>Modo mantenimiento usuario</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Al detectar un registrador</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Mostrar pestaña</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Añadir fecha y hora al nombre de archivo.</translation>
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
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarga auto.</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Pitido botón</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Pitido alarma</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doble verificación</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Color / Grosor / Temas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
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
        <translation>Alarma muy alta</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarma alta</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarma baja</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarma muy baja</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabla de estadísticas</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostrar leyendas</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Número de serie (multienlace)</translation>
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
        <translation>Estilo líneas</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Estilo relleno</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opciones de datos:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Añadir características</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Añadir alarmas</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Añadir estadísticas</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Añadir datos</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sin colores</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texto en color</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fondo en color</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multienlace por fecha y hora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multienlace desde el primer registro</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Color / Grosor PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Rangos X &amp;&amp; Y del PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Rango manual</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Tomar rango del gráfico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Inicio X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Fin X</translation>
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
        <translation>Humedad</translation>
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
        <translation>Opciones PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Añadir datos al PDF generado por esta aplicación</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Añadir MKT al informe de selección múltiple</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Abrir el PDF al crearlo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modo datos brutos</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T int.=ajustada / T ext.=bruta</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forzar LCD encendido</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in vMD Path)</source>
        <translation>Calibración tal como se encontró (guardar el archivo de calibración en la ruta vMD)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Usuario / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Ruta de ajustes Usuario / Admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Equipo local</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Ruta remota</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Dirección del servidor CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Usuario FTP de CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Contraseña FTP de CalCert</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Edición de perfiles</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Archivo de plantilla:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar todo</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importar todo</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>El archivo supera 1 MiB.</translation>
    </message>
    <message>
        <source>The file holds no valid JSON: %1.</source>
        <translation>El archivo no contiene JSON válido: %1.</translation>
    </message>
    <message>
        <source>The file holds no list of profiles.</source>
        <translation>El archivo no contiene una lista de perfiles.</translation>
    </message>
    <message>
        <source>The file holds more than %1 profiles.</source>
        <translation>El archivo contiene más de %1 perfiles.</translation>
    </message>
    <message>
        <source>Profile %1: &quot;%2&quot; is not a text.</source>
        <translation>Perfil %1: &quot;%2&quot; no es un texto.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Hora actual en la ubicación indicada: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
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
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Ruta principal</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Reinicie la aplicación.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Ruta de calibración</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Ruta Usuario / Admin</translation>
    </message>
    <message>
        <source>This folder cannot hold the user administration: %1</source>
        <translation>Esta carpeta no puede alojar la administración de usuarios: %1</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Guardar perfiles</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The profiles were not exported to %1.
%2</source>
        <translation>Los perfiles no se han exportado a %1.
%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Abrir perfiles</translation>
    </message>
    <message>
        <source>The profiles of %1 were not imported; the list is unchanged.
%2</source>
        <translation>Los perfiles de %1 no se han importado; la lista no ha cambiado.
%2</translation>
    </message>
    <message>
        <source>Profile %1: the ID must be printable and at most %2 bytes long (a letter such as &quot;ü&quot; takes two).</source>
        <translation>Perfil %1: el ID debe ser imprimible y tener como máximo %2 bytes (una letra como &quot;ü&quot; ocupa dos).</translation>
    </message>
    <message>
        <source>Profiles %1 and %2 have the same ID &quot;%3&quot;.</source>
        <translation>Los perfiles %1 y %2 tienen el mismo ID &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; has the ID &quot;%2&quot; already: a logger could not tell the two apart. The ID is kept as it was.</source>
        <translation>El perfil &quot;%1&quot; ya tiene el ID &quot;%2&quot;: un registrador no podría distinguirlos. El ID se mantiene como estaba.</translation>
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
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>no definido</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarma muy alta:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma muy alta:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Retardo total antes de alarma muy alta:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fuera de límites (muy alta):</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarma alta:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma alta:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Retardo total antes de alarma alta:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fuera de límites (alta):</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarma baja:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma baja:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Retardo total antes de alarma baja:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fuera de límites (baja):</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarma muy baja:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma muy baja:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Retardo total antes de alarma muy baja:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fuera de límites (muy baja):</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmas (tiempo por encima / por debajo de las alarmas)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parámetro no definido</translation>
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
        <translation>Unidad hum.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Rango hum.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unidad lux:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Rango luz:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidad temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Rango temp.:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de registros:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalo de muestreo:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Retardo de inicio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Duración del registro:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Próxima calibración:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Características &amp; configuración</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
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
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración del viaje:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tiempo dentro de límites:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado el:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Detenido el:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Descargado el:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N.º de serie del sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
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
        <translation>Temporizador de inicio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Registros alcanzado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporizador de parada</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En retardo de inicio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumen / Estadísticas</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiple</translation>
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
        <translation>T.med.</translation>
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
        <translation>H.med.</translation>
    </message>
    <message>
        <source>%1 (logger&apos;s setting)</source>
        <translation>%1 (ajuste del registrador)</translation>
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
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Plantilla n.º %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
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
        <translation>Nueva contraseña de administración de usuarios.
Introduzca la contraseña anterior y dos veces la nueva.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Contraseña anterior:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nueva contraseña:</translation>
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
        <translation>Inicio de sesión de administración de usuarios</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Restore from backup...</source>
        <translation>Restaurar desde copia de seguridad...</translation>
    </message>
</context>
<context>
    <name>CUserStore</name>
    <message>
        <source>The users file %1 was changed outside the program: its authentication code does not match. Logins are refused.</source>
        <translation>El archivo de usuarios %1 se modificó fuera del programa: su código de autenticación no coincide. Se rechazan los inicios de sesión.</translation>
    </message>
    <message>
        <source>A computer whose user administration key (&quot;[UserAdmin] key&quot; in %1) differs from the one that wrote the file sees the same.</source>
        <translation>Un equipo cuya clave de administración de usuarios (&quot;[UserAdmin] key&quot; en %1) difiere de la que escribió el archivo obtiene el mismo resultado.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Logins are refused until it is restored from a backup.</source>
        <translation>El archivo de usuarios %1 está dañado. Se rechazarán los inicios de sesión hasta que se restaure desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>The audit trail of %1 in the backup does not verify. Nothing was restored.</source>
        <translation>La pista de auditoría del %1 en la copia de seguridad no se verifica. No se restauró nada.</translation>
    </message>
    <message>
        <source>The backup does not pass its integrity check. Nothing was restored.</source>
        <translation>La copia de seguridad no supera su comprobación de integridad. No se restauró nada.</translation>
    </message>
    <message>
        <source>The users file in the backup does not verify. Nothing was restored.</source>
        <translation>El archivo de usuarios de la copia de seguridad no se verifica. No se restauró nada.</translation>
    </message>
    <message>
        <source>No folder is chosen.</source>
        <translation>No se ha elegido ninguna carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>No se encuentra la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>The user administration folder cannot be used: %1 Logins are refused until it can.</source>
        <translation>No se puede usar la carpeta de la administración de usuarios: %1 Se rechazarán los inicios de sesión hasta que se pueda.</translation>
    </message>
    <message>
        <source>To use another folder, change &quot;filePathUA&quot; in the group [Settings] of %1, or set &quot;modeRemoteFilePathUA&quot; to 0 there to use this computer&apos;s own folder.</source>
        <translation>Para usar otra carpeta, cambie &quot;filePathUA&quot; en el grupo [Settings] de %1, o ponga allí &quot;modeRemoteFilePathUA&quot; a 0 para usar la carpeta propia de este equipo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1. Logins are refused until it can.</source>
        <translation>La clave de la administración de usuarios no se puede guardar en %1. Se rechazarán los inicios de sesión hasta que se pueda.</translation>
    </message>
    <message>
        <source>The users file %1 is missing. Logins are refused.</source>
        <translation>Falta el archivo de usuarios %1. Se rechazan los inicios de sesión.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1. Nothing was restored.</source>
        <translation>No se pudo restaurar la copia de seguridad: %1. No se restauró nada.</translation>
    </message>
    <message>
        <source>The users file %1 carries no authentication code, although its folder is sealed: it was replaced outside the program. Logins are refused.</source>
        <translation>El archivo de usuarios %1 no lleva código de autenticación, aunque su carpeta está sellada: se reemplazó fuera del programa. Se rechazan los inicios de sesión.</translation>
    </message>
    <message>
        <source>The users file %1 is an older copy (generation %2) than the newest one known (generation %3): it was put back outside the program. Logins are refused.</source>
        <translation>El archivo de usuarios %1 es una copia más antigua (generación %2) que la más reciente conocida (generación %3): se volvió a colocar fuera del programa. Se rechazan los inicios de sesión.</translation>
    </message>
    <message>
        <source>The users file %1 is not the one the audit trail recorded for its generation %2. Logins are refused.</source>
        <translation>El archivo de usuarios %1 no es el que la pista de auditoría registró para su generación %2. Se rechazan los inicios de sesión.</translation>
    </message>
    <message>
        <source>An administrator can restore the user administration from a backup: press &quot;Restore from backup...&quot; and log in with an administrator&apos;s name and password of that backup.</source>
        <translation>Un administrador puede restaurar la administración de usuarios desde una copia de seguridad: pulse &quot;Restaurar desde copia de seguridad...&quot; e inicie sesión con el nombre y la contraseña de un administrador de esa copia.</translation>
    </message>
    <message>
        <source>The users file %1 was written by an older version and carries no authentication code. Only an administrator can log in; the file is then sealed, and from then on every computer refuses a users file of this folder without its code.</source>
        <translation>El archivo de usuarios %1 lo escribió una versión anterior y no lleva código de autenticación. Solo un administrador puede iniciar sesión; el archivo se sella entonces y, desde ese momento, cada ordenador rechaza un archivo de usuarios de esta carpeta sin su código.</translation>
    </message>
    <message>
        <source>The user administration key (&quot;[UserAdmin] key&quot; in %1) must be a hexadecimal number of at least 32 digits (128 bits). Logins are refused until every computer that shares the folder holds such a key.</source>
        <translation>La clave de la administración de usuarios (&quot;[UserAdmin] key&quot; en %1) debe ser un número hexadecimal de al menos 32 dígitos (128 bits). Se rechazan los inicios de sesión hasta que cada ordenador que comparte la carpeta tenga una clave así.</translation>
    </message>
    <message>
        <source>The name and password are not those of an administrator in the backup. Nothing was restored.</source>
        <translation>El nombre y la contraseña no son los de un administrador de la copia de seguridad. No se restauró nada.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked.</source>
        <translation>No se puede bloquear la carpeta %1.</translation>
    </message>
    <message>
        <source>The user administration key cannot be kept in %1.</source>
        <translation>No se puede guardar la clave de la administración de usuarios en %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>No se puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>%1 no se pudo renombrar a %2: %3</translation>
    </message>
    <message>
        <source>The users file %1 belongs to another user administration folder. Logins are refused.</source>
        <translation>El archivo de usuarios %1 pertenece a otra carpeta de administración de usuarios. Se rechazan los inicios de sesión.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) does not follow from the newest one this computer saw (generation %3): the audit trail does not record each generation in between. Logins are refused.</source>
        <translation>El archivo de usuarios %1 (generación %2) no sigue al más reciente que vio este equipo (generación %3): la pista de auditoría no registra cada generación intermedia. Se rechazan los inicios de sesión.</translation>
    </message>
    <message>
        <source>The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.</source>
        <translation>El archivo de usuarios %1 (generación %2) no está registrado en la pista de auditoría. Se rechazan los inicios de sesión.</translation>
    </message>
    <message>
        <source>A copy of the users file it replaces cannot be kept as %1: %2.</source>
        <translation>No se puede conservar como %1 una copia del archivo de usuarios que reemplaza: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>its users file belongs to another user administration folder</source>
        <translation>su archivo de usuarios pertenece a otra carpeta de administración de usuarios</translation>
    </message>
    <message>
        <source>its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore cannot go back past that one</source>
        <translation>su archivo de usuarios (generación %1) no es el más reciente registrado (generación %2) ni uno más nuevo, y una restauración no puede retroceder más allá de él</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored from a backup.</source>
        <translation>No se puede leer el archivo de usuarios %1: %2. Se rechazarán los inicios de sesión hasta que se pueda leer o se restaure desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>its users file (generation %1) is older than the newest one recorded (generation %2)</source>
        <translation>su archivo de usuarios (generación %1) es más antiguo que el más reciente registrado (generación %2)</translation>
    </message>
    <message>
        <source>and the folder still holds a newer one</source>
        <translation>y la carpeta aún contiene uno más reciente</translation>
    </message>
    <message>
        <source>and %1 is no active administrator in it</source>
        <translation>y %1 no es en él un administrador activo</translation>
    </message>
    <message>
        <source>and the audit trail records that %1 was removed or lost the administrator right after it</source>
        <translation>y la pista de auditoría registra que %1 fue eliminado o perdió el derecho de administrador después de él</translation>
    </message>
    <message>
        <source>The user administration key of this computer is not the key of the folder %1: it verifies none of the folder&apos;s sealed files.</source>
        <translation>La clave de la administración de usuarios de este ordenador no es la clave de la carpeta %1: no verifica ninguno de los archivos sellados de la carpeta.</translation>
    </message>
    <message>
        <source>No user administration key is configured on this computer, and the folder %1 is sealed under a key.</source>
        <translation>En este ordenador no hay configurada ninguna clave de la administración de usuarios, y la carpeta %1 está sellada con una clave.</translation>
    </message>
    <message>
        <source>The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as &quot;[UserAdmin] key&quot; in %1; every computer that shares the folder needs the folder&apos;s key there.</source>
        <translation>La carpeta se abre en solo lectura: no se escribe nada en ella y se rechazan los inicios de sesión. La clave se configura como &quot;[UserAdmin] key&quot; en %1; cada ordenador que comparte la carpeta necesita allí la clave de la carpeta.</translation>
    </message>
    <message>
        <source>Logins are refused until then.</source>
        <translation>Hasta entonces se rechazarán los inicios de sesión.</translation>
    </message>
    <message>
        <source>The folder %1 is sealed under a key.</source>
        <translation>La carpeta %1 está sellada con una clave.</translation>
    </message>
</context>
<context>
    <name>CWindowWork</name>
    <message>
        <source>Checking the audit trail...</source>
        <translation>Comprobando la pista de auditoría...</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).</source>
        <translation>El punto %1 de la tabla RTD está fuera de rango (referencia de 0 a 655.35, valor del registrador de 0 a 65535).</translation>
    </message>
    <message>
        <source>The calibration dates must lie between 2000 and 2255.</source>
        <translation>Las fechas de calibración deben estar entre 2000 y 2255.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is outside the years a logger holds (2000 to 2255)</source>
        <translation>%1 = &quot;%2&quot; está fuera de los años que puede guardar un registrador (2000 a 2255)</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (dd-MM-yyyy)</source>
        <translation>%1 = &quot;%2&quot; no es una fecha (dd-MM-yyyy)</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>%1 = &quot;%2&quot; is not a number</source>
        <translation>%1 = &quot;%2&quot; no es un número</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a whole number</source>
        <translation>%1 = &quot;%2&quot; no es un número entero</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a date (MM/dd/yyyy)</source>
        <translation>%1 = &quot;%2&quot; no es una fecha (MM/dd/yyyy)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>it holds no calibration</source>
        <translation>no contiene ninguna calibración</translation>
    </message>
    <message>
        <source>it ends in the middle of a line</source>
        <translation>termina en mitad de una línea</translation>
    </message>
    <message>
        <source>it is the calibration of &quot;%1&quot;, not of %2</source>
        <translation>es la calibración de &quot;%1&quot;, no de %2</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too large for the logger</source>
        <translation>%1 = &quot;%2&quot; es demasiado grande para el registrador</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is too small for the logger: it would be stored as 0</source>
        <translation>%1 = &quot;%2&quot; es demasiado pequeño para el registrador: se guardaría como 0</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3 to %4</source>
        <translation>%1 = %2 está fuera de %3 a %4</translation>
    </message>
</context>
<context>
    <name>Cp1Lcd</name>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total de registros:</translation>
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
        <translation>Duración del viaje:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tiempo dentro de límites:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética media:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Iniciado el:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Detenido el:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
</context>
<context>
    <name>DocumentLinks</name>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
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
        <translation>Detenido, listo para reiniciar</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>en retardo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (archivo)</translation>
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
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibración</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Actualizar fechas de calibración</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viaje actual</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viaje máx. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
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
        <translation>Próxima calibración:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset hum.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Reinicios</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuración / Alarmas</translation>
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
        <translation>Muy alta</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Muy baja</translation>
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
        <translation>Int. muestreo</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Inicio manual con retardo</translation>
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
        <translation>Duración del registro</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Inicio auto. por temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>con retardo</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Botón de parada activo</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Reinicio manual activo</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED a petición</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD siempre encendido</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>WYN Enable</source>
        <translation>WYN activo</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Rearme manual de alarmas</translation>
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
        <translation>Añadir / editar texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reevaluación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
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
        <translation>Guardar y actualizar datos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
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
        <translation>Sin solicitud</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Usuario / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La contraseña debe tener al menos 6 caracteres, con al menos 1 dígito y 1 letra mayúscula.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Repetir contraseña:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID empleado:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>La cuenta caduca:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nivel de acceso:</translation>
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
        <translation>¿Activo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Caducidad contraseña (días):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Cuando caduque la contraseña, podrá desbloquear la cuenta:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Añadir mensaje a la pista de auditoría</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tiempo hasta el cierre de sesión (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Pista de auditoría</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Producción por lotes</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Ruta de producción</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Lector de códigos de barras activo</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Parar registrador</translation>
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
        <translation>Guardar PDF del registrador</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Comprobar versión firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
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
        <translation>Comprobar # reinicios</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Leer sensor (mín/máx, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Comprobar fecha y hora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Apagar el registrador</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Borrar calibración</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Obtener calibración del servidor</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. desc. #</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posición cal.</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Fila:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv.:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doble verificación</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Comprobar historial</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurar el registrador</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajuste activo</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Puntos de calibración (°C)</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Borr.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Leer, fijar &amp; configurar</translation>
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
        <translation># Puntos:</translation>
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
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Información de calibración</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Informe PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Iniciar el proceso de calibración</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizar curvas de referencia y registrador</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Primera calibración</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Tal como se encontró</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Tal como se dejó</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>vMD Path:</source>
        <translation>Ruta vMD:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Arch. ref. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Arch. ref. H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Ruta PDF:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Estabilidad +/-(°C):</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Puntos:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exactitud +/-(°C)</translation>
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
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabla de consulta de la cámara</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Ubicación de referencia</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Poner el registrador en modo Admin.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Poner el registrador en modo Usuario.</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Vuelva a conectar el registrador para actualizar los datos.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Ruta hum.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Ruta temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Ruta final:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Statement from PMD</source>
        <translation>Declaración desde PMD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Declaración para lote</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Declaración por lotes</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Leer CMD.TXT</translation>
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
        <translation>Tomar de config.</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Comprobar CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Crear declaración</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Informe térmico</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos los archivos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Refresh PMD</source>
        <translation>Actualizar PMD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Comprobar actualización</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincr. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registradores / Archivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Modo recuperación</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Reevaluar</translation>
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
        <translation>ALARMA</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>depuración</translation>
    </message>
    <message>
        <source>p1Lcd</source>
        <translation>p1Lcd</translation>
    </message>
    <message>
        <source>Create new p1Lcd file</source>
        <translation>Crear nuevo archivo p1Lcd</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>p2</translation>
    </message>
    <message>
        <source>Create new p2 file</source>
        <translation>Crear nuevo archivo p2</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Cargar plantilla</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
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
        <translation>Guardar archivo de texto</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Guardar Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Guardar archivo Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar archivo PDF</translation>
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
        <translation>Cerrar este archivo</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Cerrar todos los archivos</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programar registrador</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obtener fechas de calibración</translation>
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
        <translation>Crear nuevo archivo p1</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Activar ajuste de calibración en todos</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Desactivar ajuste de calibración en todos</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Activar «Primera calibración» en todos</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Desactivar «Primera calibración» en todos</translation>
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
        <translation>Obtener calibración de la nube</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Abrir archivo de calibración</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Pestaña Producción</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exportar lote a Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exportar lote a texto</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exportar lote a PDF</translation>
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
        <translation>Copia de seguridad Usuario / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restaurar Usuario / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>p1LcdRiC</source>
        <translation>p1LcdRiC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Activar «Tal como se encontró» en todos</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Desactivar «Tal como se encontró» en todos</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Activar «Tal como se dejó» en todos</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Desactivar «Tal como se dejó» en todos</translation>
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
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>The new password must differ from the previous passwords.</source>
        <translation>La nueva contraseña debe ser distinta de las contraseñas anteriores.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Tiempo de cierre de sesión cambiado: %1 min</translation>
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
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>No quedan viajes disponibles.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. amb.</translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Borrar la calibración del registrador: </translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registrador de datos</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obtener el archivo de calibración del servidor: </translation>
    </message>
    <message>
        <source>Calibration not set: </source>
        <translation>Calibración no aplicada: </translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Aplicar la calibración al registrador: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Obtener fechas de calibración: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Abrir archivos de calibración</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Los nuevos coeficientes de calibración se transferirán al registrador en la próxima configuración.</translation>
    </message>
    <message>
        <source>Calibration saved: </source>
        <translation>Calibración guardada: </translation>
    </message>
    <message>
        <source>The calibration file could not be written into &quot;%1&quot;.</source>
        <translation>No se ha podido escribir el archivo de calibración en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Ruta de calibración del registrador</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Ruta PDF del informe de calibración</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Abrir archivo de calibración de referencia</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>CalReport auto: ¡detenido!</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>No tiene permiso para configurar registradores.</translation>
    </message>
    <message>
        <source>You are not allowed to open or close data files.</source>
        <translation>No tiene permiso para abrir o cerrar archivos de datos.</translation>
    </message>
    <message>
        <source>You are not allowed to change the preferences.</source>
        <translation>No tiene permiso para cambiar las preferencias.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Solo un administrador puede hacer esto.</translation>
    </message>
    <message>
        <source>Enter the logger&apos;s password first.</source>
        <translation>Introduzca primero la contraseña del registrador.</translation>
    </message>
    <message>
        <source>Nothing is written to the logger %1: %2.</source>
        <translation>No se escribe nada en el registrador %1: %2.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Error de configuración, registrador: </translation>
    </message>
    <message>
        <source>The configuration tab shows another logger: nothing was written.</source>
        <translation>La pestaña de configuración muestra otro registrador: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be made: nothing was written to the logger.</source>
        <translation>No se ha podido crear la plantilla PDF del registrador: no se ha escrito nada en el registrador.</translation>
    </message>
    <message>
        <source>The logger&apos;s PDF template could not be prepared: nothing was written to the logger.</source>
        <translation>No se ha podido preparar la plantilla PDF del registrador: no se ha escrito nada en el registrador.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>La hora de inicio automático ya ha pasado.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>La hora de parada automática ya ha pasado.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurar registrador: </translation>
    </message>
    <message>
        <source>Configuration stored, nothing written to a logger: </source>
        <translation>Configuración guardada, no se ha escrito nada en ningún registrador: </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Listo, desconecte el registrador: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Tenga en cuenta que ha elegido opciones de inicio que pueden producirse después de alcanzar la hora de parada automática, que finaliza el registro.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>La plantilla seleccionada no corresponde al dispositivo actual: </translation>
    </message>
    <message>
        <source>The template could not be read: </source>
        <translation>No se ha podido leer la plantilla: </translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta ruta principal no existe: </translation>
    </message>
    <message>
        <source>The firmware can only be upgraded on a connected logger.</source>
        <translation>El firmware solo se puede actualizar en un registrador conectado.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostrar leyendas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabla de estadísticas</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturar gráfico</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Fijar el rango del gráfico al PDF de temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Fijar el rango del gráfico al PDF de humedad</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Fijar inicio del informe</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Fijar fin del informe</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar gráfico al portapapeles.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>No guardado: </translation>
    </message>
    <message>
        <source>Nothing was copied: %1 has not been made (Create PDF).</source>
        <translation>No se ha copiado nada: %1 no se ha creado (Crear PDF).</translation>
    </message>
    <message>
        <source>Nothing was copied: </source>
        <translation>No se ha copiado nada: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>You are not allowed to open data files.</source>
        <translation>No tiene permiso para abrir archivos de datos.</translation>
    </message>
    <message>
        <source>This file could not be opened:</source>
        <translation>No se pudo abrir este archivo:</translation>
    </message>
    <message>
        <source>These files could not be opened:</source>
        <translation>No se pudieron abrir estos archivos:</translation>
    </message>
    <message>
        <source>It is not a data file: its name does not end in .pmd.</source>
        <translation>No es un archivo de datos: su nombre no termina en .pmd.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <source>It is not the data file of a logger model that this program reads.</source>
        <translation>No es el archivo de datos de un modelo de registrador que este programa lea.</translation>
    </message>
    <message>
        <source>Its contents are damaged or incomplete.</source>
        <translation>Su contenido está dañado o incompleto.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>You are not allowed to change the production settings.</source>
        <translation>No tiene permiso para cambiar los ajustes de producción.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Ruta principal</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
    </message>
    <message>
        <source>You are not allowed to save or export data files.</source>
        <translation>No tiene permiso para guardar o exportar archivos de datos.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Guardar archivo como...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Archivos de texto (*.txt);;Archivos Excel (*.csv);;Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The record was closed meanwhile; nothing was written.</source>
        <translation>El registro se ha cerrado entretanto; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Nothing written: the name must end in .pmd, .txt, .csv or .pdf.</source>
        <translation>No se ha escrito nada: el nombre debe terminar en .pmd, .txt, .csv o .pdf.</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <translation>La carpeta no existe: %1</translation>
    </message>
    <message>
        <source>The file is read-only: %1</source>
        <translation>El archivo es de solo lectura: %1</translation>
    </message>
    <message>
        <source>The folder cannot be written: %1</source>
        <translation>No se puede escribir en la carpeta: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>No se ha podido escribir el archivo PDF: %1</translation>
    </message>
    <message>
        <source>The record is no longer open.</source>
        <translation>El registro ya no está abierto.</translation>
    </message>
    <message>
        <source>There is no PDF report for this kind of logger.</source>
        <translation>No hay informe PDF para este tipo de registrador.</translation>
    </message>
    <message>
        <source>The record holds no data for a report.</source>
        <translation>El registro no contiene datos para un informe.</translation>
    </message>
    <message>
        <source>No file name inside the folder could be formed.</source>
        <translation>No se ha podido formar ningún nombre de archivo dentro de la carpeta.</translation>
    </message>
    <message>
        <source>Selected loggers of another model, left out of the report: %1</source>
        <translation>Registradores seleccionados de otro modelo, excluidos del informe: %1</translation>
    </message>
    <message>
        <source>%1: no data file to write beside</source>
        <translation>%1: no hay ningún archivo de datos junto al que escribir</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 reports; the others were not written.</source>
        <translation>Cancelado tras %1 de %2 informes; los demás no se escribieron.</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>No se han podido escribir estos archivos:</translation>
    </message>
    <message>
        <source>Too many failed logins. Please wait %1 s before the next try.</source>
        <translation>Demasiados inicios de sesión fallidos. Espere %1 s antes del siguiente intento.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Usuario: %3 (#%4)</translation>
    </message>
    <message>
        <source>The users file %1 could not be written. The new password holds only until the program ends.</source>
        <translation>No se ha podido escribir el archivo de usuarios %1. La nueva contraseña solo es válida hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>¡Atención!

Contraseña incorrecta, inténtelo de nuevo...</translation>
    </message>
    <message>
        <source>The users file %1 could not be written.</source>
        <translation>No se ha podido escribir el archivo de usuarios %1.</translation>
    </message>
    <message>
        <source>Audit trail of %1: intact, entries: %2.</source>
        <translation>Pista de auditoría del %1: intacta, entradas: %2.</translation>
    </message>
    <message>
        <source>Audit trail of %1: BROKEN from entry %2 on. It was changed outside the program; restore it from a backup.</source>
        <translation>Pista de auditoría del %1: ROTA a partir de la entrada %2. Se modificó fuera del programa; restáurela desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>Audit trail of %1: older file without tamper protection.</source>
        <translation>Pista de auditoría del %1: archivo antiguo sin protección contra manipulación.</translation>
    </message>
    <message>
        <source>Audit trail of %1: no entries.</source>
        <translation>Pista de auditoría del %1: sin entradas.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nombre de usuario ya existe: </translation>
    </message>
    <message>
        <source>This employee number is taken: %1</source>
        <translation>Este número de empleado ya existe: %1</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Ruta de restauración</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Ruta de destino de la copia de seguridad</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Copia de seguridad realizada.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Operación correcta</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Error en la copia de seguridad.
Error</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Error en la restauración.
Error</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Restauración realizada.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Operación correcta
Reinicie la aplicación...</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Archivo nuevo...</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Reevaluación: %1/%2</translation>
    </message>
    <message>
        <source>Loggers, data files, graphs, reports and configuration all work without it. The maker&apos;s page, the update check, calibration exchange and firmware downloads need its address.</source>
        <translation>Los registradores, archivos de datos, gráficos, informes y la configuración funcionan sin él. La página del fabricante, la búsqueda de actualizaciones, el intercambio de calibración y la descarga de firmware necesitan su dirección.</translation>
    </message>
    <message>
        <source>The address is set in this file, under [Server]; the program reads it at start:</source>
        <translation>La dirección se indica en este archivo, en [Server]; el programa la lee al iniciarse:</translation>
    </message>
    <message>
        <source>The logger&apos;s battery is too low to configure it.</source>
        <translation>La batería del registrador está demasiado baja para configurarlo.</translation>
    </message>
    <message>
        <source>The logger has no trip left to record.</source>
        <translation>Al registrador no le quedan viajes por registrar.</translation>
    </message>
    <message>
        <source>Choose how the logger starts first: &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Elija primero cómo se inicia el registrador: «%1», «%2» o «%3».</translation>
    </message>
    <message>
        <source>Click a template button first.</source>
        <translation>Pulse primero un botón de plantilla.</translation>
    </message>
    <message>
        <source>This template button is enabled already.</source>
        <translation>Este botón de plantilla ya está activado.</translation>
    </message>
    <message>
        <source>This template button is disabled already.</source>
        <translation>Este botón de plantilla ya está desactivado.</translation>
    </message>
    <message>
        <source>Select one record: its reassessment window is then applied to every open record.</source>
        <translation>Seleccione un solo registro: su ventana de reevaluación se aplica entonces a todos los registros abiertos.</translation>
    </message>
    <message>
        <source>Enter the calibration ID first.</source>
        <translation>Introduzca primero el ID de calibración.</translation>
    </message>
    <message>
        <source>Choose an existing folder for the PDF reports first.</source>
        <translation>Elija primero una carpeta existente para los informes PDF.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A report is still being written: wait for it, or cancel it.</source>
        <translation>Todavía se está escribiendo un informe: espere a que termine o cancélelo.</translation>
    </message>
    <message>
        <source>This record is a data file, not a logger: only a connected logger can be configured.</source>
        <translation>Este registro es un archivo de datos, no un registrador: solo se puede configurar un registrador conectado.</translation>
    </message>
    <message>
        <source>This new record is not a logger: only a connected logger can be configured.</source>
        <translation>Este registro nuevo no es un registrador: solo se puede configurar un registrador conectado.</translation>
    </message>
    <message>
        <source>This will configure the logger.
All data in the logger&apos;s memory will be erased. Do you want to proceed?</source>
        <translation>Se configurará el registrador.
Se borrarán todos los datos de la memoria del registrador. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>The record of serial number %1 is not a connected logger: nothing is written.</source>
        <translation>El registro con número de serie %1 no es un registrador conectado: no se escribe nada.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1:
%2
Changes made now are lost when the program is started again.</source>
        <translation>No se pudieron guardar las preferencias en %1:
%2
Los cambios que haga ahora se perderán cuando el programa se vuelva a iniciar.</translation>
    </message>
    <message>
        <source>Merged calibration files not written:</source>
        <translation>Archivos de calibración combinados no escritos:</translation>
    </message>
    <message>
        <source>Seal the users file now?</source>
        <translation>¿Sellar ahora el archivo de usuarios?</translation>
    </message>
    <message>
        <source>The users file %1 could not be sealed.</source>
        <translation>No se pudo sellar el archivo de usuarios %1.</translation>
    </message>
    <message>
        <source>Broken days of the audit trail were replaced; each is kept beside under a name ending in &quot;.broken-&quot; and the time of the restore: %1</source>
        <translation>Se reemplazaron días rotos de la pista de auditoría; cada uno se conserva al lado con un nombre que termina en &quot;.broken-&quot; y la hora de la restauración: %1</translation>
    </message>
    <message>
        <source>These days of the audit trail are still broken or missing: %1</source>
        <translation>Estos días de la pista de auditoría siguen rotos o faltan: %1</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Reinicie la aplicación...</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): intact.</source>
        <translation>Pista de auditoría de todos los días (%1): intacta.</translation>
    </message>
    <message>
        <source>Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup (User / Admin Restore).</source>
        <translation>Pista de auditoría de todos los días (%1): días rotos: %2; días que faltan: %3. Restáurelos desde una copia de seguridad (Restaurar Usuario / Admin).</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this is not recorded in it:</source>
        <translation>No se ha podido escribir la pista de auditoría, por lo que esto no ha quedado registrado en ella:</translation>
    </message>
    <message>
        <source>The audit trail could not be written, so this was not done:</source>
        <translation>No se ha podido escribir la pista de auditoría, por lo que esto no se ha hecho:</translation>
    </message>
    <message>
        <source>Its header names a logger of another model than its model byte: it is not read as either.</source>
        <translation>Su cabecera nombra un registrador de otro modelo que su byte de modelo: no se lee como ninguno de los dos.</translation>
    </message>
    <message>
        <source>Its header gives its readings no valid time: the start is no date, or the interval is 0.</source>
        <translation>Su cabecera no da una hora válida a sus lecturas: el inicio no es una fecha o el intervalo es 0.</translation>
    </message>
    <message>
        <source>It is shorter than a p2 configuration (%1 bytes).</source>
        <translation>Es más corto que una configuración p2 (%1 bytes).</translation>
    </message>
    <message>
        <source>The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password just typed? Choose No to restore from a backup folder instead.</source>
        <translation>La carpeta guarda una copia de su archivo de usuarios más reciente (generación %1). ¿Restaurarla con el nombre y la contraseña que acaba de introducir? Elija No para restaurar en su lugar desde una carpeta de copia de seguridad.</translation>
    </message>
    <message>
        <source>Its marker belongs to another logger family than its model byte: it is not read as either.</source>
        <translation>Su marcador pertenece a otra familia de registradores que su byte de modelo: no se lee como ninguno de los dos.</translation>
    </message>
    <message>
        <source>No record is selected: the report would show nothing.</source>
        <translation>No hay ningún registro seleccionado: el informe no mostraría nada.</translation>
    </message>
    <message>
        <source>Nothing is open: there is no record to save or export.</source>
        <translation>No hay nada abierto: no hay ningún registro que guardar o exportar.</translation>
    </message>
    <message>
        <source>A p2 configuration holds no readings: it is not saved or exported as a data file.</source>
        <translation>Una configuración p2 no contiene lecturas: no se guarda ni se exporta como archivo de datos.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger %1</source>
        <translation>No se ha podido escribir el comando en el registrador %1</translation>
    </message>
    <message>
        <source>The logout of %1 closed what was still open: %2. What had not been saved there was dropped.</source>
        <translation>El cierre de sesión de %1 cerró lo que aún estaba abierto: %2. Lo que no se había guardado allí se descartó.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Logger password</source>
        <translation>Contraseña del registrador</translation>
    </message>
    <message>
        <source>LCD menu</source>
        <translation>Menú LCD</translation>
    </message>
    <message>
        <source>Template button</source>
        <translation>Botón de plantilla</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>The users file of the backup is older than the newest one of the folder, which was kept; the days of the audit trail came from the backup.</source>
        <translation>El archivo de usuarios de la copia de seguridad es más antiguo que el más reciente de la carpeta, que se ha conservado; los días de la pista de auditoría provienen de la copia de seguridad.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup (users file generation %3).</source>
        <translation>El %1, %2 restauró la administración de usuarios desde una copia de seguridad (archivo de usuarios generación %3).</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files; the others were not written.</source>
        <translation>Cancelado tras %1 de %2 archivos; los demás no se escribieron.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message>
        <source>The logger&apos;s own PDF report cannot draw these letters and prints &quot;?&quot; in their place:

%1

The texts stay as typed, and the reports of this program show them whole. Configure the logger with them all the same?</source>
        <translation>El informe PDF propio del registrador no puede mostrar estas letras e imprime «?» en su lugar:

%1

Los textos se conservan tal como se escribieron, y los informes de este programa los muestran completos. ¿Configurar el registrador con ellos de todos modos?</translation>
    </message>
    <message>
        <source>No administrator exists yet in %1. Log in as &quot;admin&quot; with an empty password, then choose the administrator&apos;s password.</source>
        <translation>Todavía no existe ningún administrador en %1. Inicie sesión como &quot;admin&quot; con una contraseña vacía y luego elija la contraseña del administrador.</translation>
    </message>
    <message>
        <source>The folder %1 is in use: log in as one of its administrators to switch the user administration on.</source>
        <translation>La carpeta %1 ya está en uso: inicie sesión como uno de sus administradores para activar la administración de usuarios.</translation>
    </message>
    <message>
        <source>This computer opens the user administration folder %1 for the first time: log in with the name and password of one of its users.</source>
        <translation>Este ordenador abre la carpeta de la administración de usuarios %1 por primera vez: inicie sesión con el nombre y la contraseña de uno de sus usuarios.</translation>
    </message>
    <message>
        <source>Closing this dialog leaves the user administration off on this computer.</source>
        <translation>Cerrar este diálogo deja la administración de usuarios desactivada en este ordenador.</translation>
    </message>
    <message>
        <source>This login was refused: no users file exists yet in %1, so the only user is &quot;admin&quot;, who has no password yet. Log in as &quot;admin&quot; with an empty password, then choose its password.</source>
        <translation>Se rechazó este inicio de sesión: todavía no existe ningún archivo de usuarios en %1, así que el único usuario es &quot;admin&quot;, que aún no tiene contraseña. Inicie sesión como &quot;admin&quot; con una contraseña vacía y luego elija su contraseña.</translation>
    </message>
    <message>
        <source>Only an administrator can switch the user administration on.</source>
        <translation>Solo un administrador puede activar la administración de usuarios.</translation>
    </message>
    <message>
        <source>User administration stays off: the login was closed before anybody logged in. Nothing is refused, and nothing is written into its folder. Tick &quot;21CFR part 11&quot; in the preferences to start it again.</source>
        <translation>La administración de usuarios sigue desactivada: el inicio de sesión se cerró antes de que nadie iniciara sesión. No se rechaza nada y no se escribe nada en su carpeta. Marque &quot;21CFR parte 11&quot; en las preferencias para iniciarla de nuevo.</translation>
    </message>
    <message>
        <source>User administration is not on in this run of the program: nobody is logged in, so nobody is logged out.</source>
        <translation>La administración de usuarios no está activada en esta ejecución del programa: nadie ha iniciado sesión, así que no se cierra la sesión de nadie.</translation>
    </message>
    <message>
        <source>generation %1 of the users file is undone, with what it changed in the users.</source>
        <translation>la generación %1 del archivo de usuarios queda deshecha, con lo que cambió en los usuarios.</translation>
    </message>
    <message>
        <source>generations %1 to %2 of the users file are undone, with what they changed in the users.</source>
        <translation>las generaciones %1 a %2 del archivo de usuarios quedan deshechas, con lo que cambiaron en los usuarios.</translation>
    </message>
    <message>
        <source>On %1, %2 restored the user administration from a backup whose users file (generation %3) is older than the newest one known (generation %4): %5</source>
        <translation>El %1, %2 restauró la administración de usuarios desde una copia de seguridad cuyo archivo de usuarios (generación %3) es más antiguo que el más reciente conocido (generación %4): %5</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Abriendo archivos...</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>It is larger than %1 kB, far more than a settings file holds.</source>
        <translation>Ocupa más de %1 kB, mucho más de lo que contiene un archivo de configuración.</translation>
    </message>
    <message>
        <source>A serialized value in it claims more than it holds.</source>
        <translation>Un valor serializado que contiene declara más de lo que contiene.</translation>
    </message>
    <message>
        <source>It holds a serialized value of a kind that no settings file holds.</source>
        <translation>Contiene un valor serializado de un tipo que ningún archivo de configuración contiene.</translation>
    </message>
    <message>
        <source>It holds serialized values nested too deeply.</source>
        <translation>Contiene valores serializados anidados a demasiada profundidad.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>No se puede leer.</translation>
    </message>
</context>
<context>
    <name>TemplateRules</name>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Listo: conecte un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Listo: conecte un registrador...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Seleccione una plantilla</translation>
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
