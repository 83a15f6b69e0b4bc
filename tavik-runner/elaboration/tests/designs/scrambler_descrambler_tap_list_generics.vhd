library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
-- self-synchronising scrambler and descrambler, polynomial given as a generic tap list
entity scrambler is
  generic (TAPS : integer_vector := (18, 23); DESCRAMBLE : boolean := false);
  port (clk, en : in std_logic; din : in std_logic; dout : out std_logic);
end entity;
architecture rtl of scrambler is
  function max_of(v : integer_vector) return natural is
    variable m : natural := 0;
  begin
    for i in v'range loop
      if v(i) > m then m := v(i); end if;
    end loop;
    return m;
  end function;
  constant LEN : natural := max_of(TAPS);
  signal sr : std_logic_vector(1 to LEN) := (others => '0');
  signal fb : std_logic;
begin
  process (all)
    variable x : std_logic;
  begin
    x := din;
    for i in TAPS'range loop
      x := x xor sr(TAPS(i));
    end loop;
    fb <= x;
  end process;
  dout <= fb;
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      if DESCRAMBLE then sr <= din & sr(1 to LEN - 1);
      else sr <= fb & sr(1 to LEN - 1); end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal en : std_logic := '1';
  signal data, scr, descr, scr2, descr2 : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  s : entity work.scrambler port map (clk, en, data, scr);
  d : entity work.scrambler generic map (DESCRAMBLE => true) port map (clk, en, scr, descr);
  s2 : entity work.scrambler generic map (TAPS => (3, 5, 7)) port map (clk => clk, en => en, din => data, dout => scr2);
  d2 : entity work.scrambler generic map ((3, 5, 7), true) port map (clk => clk, en => en, din => scr2, dout => descr2);
  process
    variable ones, errs, errs2, trans : natural := 0;
    variable last : std_logic := '0';
  begin
    for i in 0 to 4999 loop
      -- long runs of zeros and ones: the scrambler must break them up
      if (i / 100) mod 3 = 0 then data <= '0'; elsif (i / 100) mod 3 = 1 then data <= '1'; else data <= to_unsigned(i mod 256, 8)(2); end if;
      wait until rising_edge(clk);
      wait for 1 ns;
      if scr = '1' then ones := ones + 1; end if;
      if scr /= last then trans := trans + 1; end if;
      last := scr;
      if i > 30 and descr /= data then errs := errs + 1; end if;
      if i > 30 and descr2 /= data then errs2 := errs2 + 1; end if;
    end loop;
    report "scrambled ones " & integer'image(ones) & " transitions " & integer'image(trans) & " errors " & integer'image(errs) & " " & integer'image(errs2);
    stop <= true;
    wait;
  end process;
end architecture;
