-- An instruction decoder model written with the VHDL-2008 sequential forms: matching selected variable
-- and signal assignments (select? with don't-cares), conditional signal assignments with waveforms in a
-- process, and a checker that compares the decoded fields and the pulse shapes with a table.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal insn : std_ulogic_vector(7 downto 0) := x"00";
  signal unit_sel : std_ulogic_vector(2 downto 0);
  signal strobe : std_ulogic := '0';
  signal pulses : natural := 0;
  signal long_pulse : boolean := false;
begin
  decoder : process (insn)
    variable width : natural;
  begin
    with insn select?
      unit_sel <= "001" when "00------",
                  "010" when "01--0---",
                  "011" when "01--1---",
                  "100" when "1-------",
                  "XXX" when others;
    with insn(7 downto 6) select?
      width := 1 when "00",
               2 when "01",
               4 when "1-",
               0 when others;
    -- A strobe whose length follows the instruction width.
    strobe <= '1', '0' after 2 ns when width = 1 else
              '1', '0' after 4 ns when width = 2 else
              '1', '0' after 8 ns;
  end process;

  count : process (strobe)
  begin
    if falling_edge(strobe) then
      pulses <= pulses + 1;
      long_pulse <= strobe'delayed'last_event >= 8 ns or long_pulse;
    end if;
  end process;

  checker : process
    type case_t is record
      insn : std_ulogic_vector(7 downto 0);
      unit_sel : std_ulogic_vector(2 downto 0);
      high_for : time;
    end record;
    type cases_t is array (positive range <>) of case_t;
    constant cases : cases_t := ((x"12", "001", 2 ns), (x"43", "010", 4 ns), (x"4C", "011", 4 ns),
                                 (x"F0", "100", 8 ns), (x"80", "100", 8 ns), (x"3F", "001", 2 ns));
    variable t_rise : time;
    variable errors : natural := 0;
  begin
    for i in cases'range loop
      insn <= cases(i).insn;
      wait until strobe = '1';
      t_rise := now;
      wait until strobe = '0';
      if unit_sel /= cases(i).unit_sel or now - t_rise /= cases(i).high_for then
        errors := errors + 1;
        report "case " & integer'image(i) & ": unit " & to_string(unit_sel) & " high for " &
          time'image(now - t_rise) severity error;
      end if;
      wait for 10 ns;
    end loop;
    report "decoder cases " & integer'image(cases'length) & ", errors " & integer'image(errors) & ", pulses " &
      integer'image(pulses) & ", long pulse seen " & boolean'image(long_pulse);
    wait;
  end process;
end architecture;
