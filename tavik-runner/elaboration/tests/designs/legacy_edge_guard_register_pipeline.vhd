-- The VHDL-87 way of describing registers: blocks whose guard is a clock
-- edge expression (clk'event and clk = '1', not clk'stable) with guarded
-- assignments, a guarded enable register with an explicit GUARD test in a
-- process, and a three-stage pipeline checked against a delay model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture dataflow of tb is
  signal clk : std_logic := '0';
  signal enable : std_logic := '0';
  signal din : std_logic_vector(7 downto 0) := (others => '0');
  signal s1, s2, s3 : std_logic_vector(7 downto 0) := (others => '0');
  signal held : std_logic_vector(7 downto 0) := x"00";
  signal seen_guard : natural := 0;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;

  stage1 : block (clk'event and clk = '1')
  begin
    s1 <= guarded din + 1;
  end block;

  stage2 : block (not clk'stable and clk = '1')
  begin
    s2 <= guarded s1(6 downto 0) & s1(7);
  end block;

  stage3 : block (rising_edge(clk))
  begin
    s3 <= guarded not s2 after 1 ns;
  end block;

  enabled : block (enable = '1' and clk'event and clk = '1')
  begin
    held <= guarded s3;
    count : process (guard)
    begin
      if guard then
        seen_guard <= seen_guard + 1;
      end if;
    end process;
  end block;

  stim : process
  begin
    for i in 0 to 11 loop
      din <= conv_std_logic_vector(i * 21, 8);
      if i = 6 then
        enable <= '1';
      elsif i = 9 then
        enable <= '0';
      end if;
      wait until clk'event and clk = '1';
      wait for 2 ns;
      if i >= 2 then
        report "cycle " & integer'image(i) & ": s1=" & to_hstring(s1) & " s2=" & to_hstring(s2)
          & " s3=" & to_hstring(s3) & " held=" & to_hstring(held);
      end if;
    end loop;
    report "guard of the enabled block rose " & integer'image(seen_guard) & " times";
    finished <= true;
    wait;
  end process;
end dataflow;
