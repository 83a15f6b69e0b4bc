-- VHDL-93 style Q1.15 FIR on numeric_std with components, rounding and saturation by hand, and stimulus from a file
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac_q15 is
  port (clk : in std_logic;
        clr : in std_logic;
        a, b : in std_logic_vector(15 downto 0);
        acc : out std_logic_vector(39 downto 0));
end mac_q15;

architecture rtl of mac_q15 is
  signal acc_r : signed(39 downto 0);
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if clr = '1' then
        acc_r <= (others => '0');
      else
        acc_r <= acc_r + resize(signed(a) * signed(b), 40);
      end if;
    end if;
  end process;
  acc <= std_logic_vector(acc_r);
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sat_round is
  port (d : in std_logic_vector(39 downto 0); q : out std_logic_vector(15 downto 0); clipped : out std_logic);
end sat_round;

architecture rtl of sat_round is
begin
  process (d)
    variable v : signed(39 downto 0);
    variable r : signed(24 downto 0);
  begin
    v := signed(d) + to_signed(2 ** 14, 40);
    r := v(39 downto 15);
    if r > to_signed(32767, 25) then
      q <= std_logic_vector(to_signed(32767, 16)); clipped <= '1';
    elsif r < to_signed(-32768, 25) then
      q <= std_logic_vector(to_signed(-32768, 16)); clipped <= '1';
    else
      q <= std_logic_vector(r(15 downto 0)); clipped <= '0';
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end tb;

architecture sim of tb is
  component mac_q15
    port (clk : in std_logic; clr : in std_logic; a, b : in std_logic_vector(15 downto 0); acc : out std_logic_vector(39 downto 0));
  end component;
  component sat_round
    port (d : in std_logic_vector(39 downto 0); q : out std_logic_vector(15 downto 0); clipped : out std_logic);
  end component;
  type int_arr is array (natural range <>) of integer;
  constant COEF : int_arr(0 to 4) := (3277, 9830, 16384, 9830, 3277);
  signal clk, clr : std_logic := '0';
  signal a, b, q : std_logic_vector(15 downto 0) := (others => '0');
  signal acc : std_logic_vector(39 downto 0);
  signal clipped : std_logic;
begin
  u_mac : mac_q15 port map (clk => clk, clr => clr, a => a, b => b, acc => acc);
  u_sat : sat_round port map (d => acc, q => q, clipped => clipped);

  process
    file f : text;
    variable l : line;
    variable v : integer;
    variable hist : int_arr(0 to 4) := (others => 0);
    variable good : boolean;
    variable n : natural := 0;
  begin
    file_open(f, "samples.txt", write_mode);
    for i in 0 to 11 loop
      write(l, (i * 7919) mod 65536 - 32768);
      write(l, string'("  "));
      write(l, i);
      writeline(f, l);
    end loop;
    write(l, string'("end"));
    writeline(f, l);
    file_close(f);
    file_open(f, "samples.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      read(l, v, good);
      exit when not good;
      hist := v & hist(0 to 3);
      clr <= '1';
      wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0';
      clr <= '0';
      for k in 0 to 4 loop
        a <= std_logic_vector(to_signed(hist(k), 16));
        b <= std_logic_vector(to_signed(COEF(k), 16));
        wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0';
      end loop;
      wait for 1 ns;
      write(l, string'("y["));
      write(l, n);
      write(l, string'("] = "));
      write(l, to_integer(signed(q)), right, 7);
      write(l, string'(" clipped="));
      write(l, clipped);
      write(l, string'(" acc=0x"));
      hwrite(l, acc);
      writeline(output, l);
      n := n + 1;
    end loop;
    file_close(f);
    report "processed " & integer'image(n) & " samples";
    wait;
  end process;
end sim;
