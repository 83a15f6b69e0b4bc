library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library lib;
use lib.stream_pkg.all;

entity tb_misc is
end entity tb_misc;

architecture sim of tb_misc is
  signal clk : std_ulogic := '0';
  signal bclk : bit := '0';
  signal a, b : stream_t(data(15 downto 0), keep(1 downto 0));
  signal n_in, n_out : integer := 0;
  signal flag : std_ulogic := '0';
  signal stop : boolean := false;
  function image(i : integer) return string is
  begin
    return "#" & integer'image(i);
  end function;
begin
  clk <= not clk after 5 ns when not stop;
  bclk <= to_bit(clk);

  buf : entity lib.stream_buf port map (clk => clk, i => a, o => b);
  r : entity lib.typed_reg
    generic map (data_t => integer, RESET => -1, show => image)
    port map (clk => bclk, d => n_in, q => n_out);

  process
    variable v : std_ulogic_vector(3 downto 0);
    variable r : real := 3.14159;
    variable small : real := 1.0e-3;
    variable t : time := 1234 ps;
  begin
    a <= idle_of(a);
    wait until rising_edge(clk);
    a.data <= x"BEEF";
    a.keep <= "11";
    a.valid <= '1';
    n_in <= 7;
    wait until rising_edge(clk);
    a.valid <= '0';
    n_in <= 9;
    wait until falling_edge(clk);
    report "b.data " & to_hstring(b.data) & " valid " & to_string(b.valid) & " n_out " & integer'image(n_out);
    v := "1-0X";
    report "match " & to_string(v ?= "1101") & " " & to_string(std_ulogic_vector'("1010") ?= "1-1-") & " " &
           to_string(std_ulogic'('1') ?/= 'H');
    case? v(3 downto 1) is
      when "1-0" => report "case? takes 1-0";
      when others => report "case? takes others";
    end case?;
    flag <= force '1';
    wait for 1 ns;
    report "forced " & to_string(flag) & " stable " & boolean'image(flag'stable(1 ns)) & " delayed " &
           to_string(flag'delayed(2 ns));
    flag <= release;
    wait for 1 ns;
    report "released " & to_string(flag) & " last_value " & to_string(flag'last_value) & " event " &
           boolean'image(clk'event) & " active " & boolean'image(flag'active);
    report "real " & to_string(r, 2) & " " & to_string(small) & " " & real'image(2.5) & " time " &
           to_string(t, ns) & " " & to_string(now);
    report "path " & tb_misc'path_name & " inst " & buf'instance_name;
    stop <= true;
    wait;
  end process;

  postponed process (clk)
  begin
    if clk = '1' and n_out = 9 then
      report "postponed sees 9 at " & time'image(now);
    end if;
  end process;
end architecture sim;
