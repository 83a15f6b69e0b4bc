-- Vendor-style flip-flop and LUT primitives: INIT generics, clock-to-out delays, setup check
library ieee;
use ieee.std_logic_1164.all;

entity FDRE is
  generic (INIT : bit := '0'; T_CO : time := 100 ps; T_SU : time := 200 ps);
  port (Q : out std_ulogic; C : in std_ulogic; CE : in std_ulogic; D : in std_ulogic; R : in std_ulogic);
end FDRE;

architecture behav of FDRE is
  signal q_int : std_ulogic := to_stdulogic(INIT);
begin
  Q <= q_int after T_CO;
  process (C)
  begin
    if rising_edge(C) then
      if D'last_event < T_SU then
        report FDRE'path_name & " setup violation on D: " & time'image(D'last_event) severity warning;
      end if;
      if R = '1' then
        q_int <= '0';
      elsif CE = '1' then
        q_int <= D;
      end if;
    end if;
  end process;
end behav;

library ieee;
use ieee.std_logic_1164.all;

entity LUT4 is
  generic (INIT : bit_vector(15 downto 0) := X"0000");
  port (O : out std_ulogic; I0, I1, I2, I3 : in std_ulogic);
end LUT4;

architecture behav of LUT4 is
begin
  process (I0, I1, I2, I3)
    variable idx : natural;
    variable s : std_ulogic_vector(3 downto 0);
  begin
    s := I3 & I2 & I1 & I0;
    if is_x(s) then
      O <= 'X' after 50 ps;
    else
      idx := 0;
      for k in 3 downto 0 loop
        idx := idx * 2;
        if s(k) = '1' then idx := idx + 1; end if;
      end loop;
      O <= to_stdulogic(INIT(idx)) after 50 ps;
    end if;
  end process;
end behav;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture test of tb is
  signal clk : std_ulogic := '0';
  signal a, b, c, d, rst : std_ulogic := '0';
  signal lut_o, q0, q1 : std_ulogic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  -- 4-input XOR
  u_lut : entity work.LUT4 generic map (INIT => X"6996") port map (lut_o, a, b, c, d);
  u_ff0 : entity work.FDRE generic map (INIT => '1') port map (Q => q0, C => clk, CE => '1', D => lut_o, R => rst);
  u_ff1 : entity work.FDRE port map (q1, clk, '1', q0, rst);

  stim : process
    variable v : std_ulogic_vector(3 downto 0);
    variable errors : natural := 0;
    function to_suv(n : natural) return std_ulogic_vector is
      variable r : std_ulogic_vector(3 downto 0);
    begin
      for k in 0 to 3 loop
        if (n / 2**k) mod 2 = 1 then r(k) := '1'; else r(k) := '0'; end if;
      end loop;
      return r;
    end function;
  begin
    report "initial q0=" & std_ulogic'image(q0) & " q1=" & std_ulogic'image(q1);
    wait for 1 ns;
    report "after 1 ns q0=" & std_ulogic'image(q0) & " q1=" & std_ulogic'image(q1);
    for i in 0 to 15 loop
      v := to_suv(i);
      a <= v(0); b <= v(1); c <= v(2); d <= v(3);
      wait until rising_edge(clk);
      wait for 1 ns;
      if q0 /= (v(0) xor v(1) xor v(2) xor v(3)) then
        errors := errors + 1;
      end if;
    end loop;
    -- change D right before the edge
    wait until falling_edge(clk);
    wait for 4.9 ns;
    a <= not a;
    wait until rising_edge(clk);
    wait for 1 ns;
    rst <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    report "after reset q0=" & std_ulogic'image(q0) & " errors=" & integer'image(errors);
    done <= true;
    wait;
  end process;
end test;
