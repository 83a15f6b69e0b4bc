-- Buffer ports passed down a hierarchy of counters, an aggregate and open
-- in port maps, std_logic_unsigned SHL/SHR on vectors, and 'left, 'right,
-- 'high, 'low, 'range and 'reverse_range on ascending and descending
-- std_logic_vector ranges read through conv_integer.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity shift_counter is
  port (clk : in std_logic;
        load : in std_logic;
        seed : in std_logic_vector(7 downto 0);
        q : buffer std_logic_vector(7 downto 0);
        carry : out std_logic);
end shift_counter;

architecture rtl of shift_counter is
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if load = '1' then
        q <= seed;
      else
        q <= q + 1;
      end if;
    end if;
  end process;
  carry <= '1' when q = x"FF" else '0';
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity wrapper is
  port (clk : in std_logic;
        load : in std_logic;
        q : buffer std_logic_vector(7 downto 0);
        shifted : out std_logic_vector(7 downto 0));
end wrapper;

architecture structure of wrapper is
  component shift_counter
    port (clk : in std_logic;
          load : in std_logic;
          seed : in std_logic_vector(7 downto 0);
          q : buffer std_logic_vector(7 downto 0);
          carry : out std_logic);
  end component;
begin
  inner : shift_counter port map (clk => clk, load => load, seed => (7 => '1', 0 => '1', others => '0'),
                                  q => q, carry => open);
  shifted <= SHL(q, "10") or SHR(q, "11");
end structure;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture test of tb is
  component wrapper
    port (clk : in std_logic;
          load : in std_logic;
          q : buffer std_logic_vector(7 downto 0);
          shifted : out std_logic_vector(7 downto 0));
  end component;
  signal clk, load : std_logic := '0';
  signal q, shifted : std_logic_vector(7 downto 0);
  signal up : std_logic_vector(0 to 5) := "000111";
begin
  w : wrapper port map (clk, load, q, shifted);

  process
    variable acc : integer := 0;
  begin
    load <= '1';
    clk <= '1', '0' after 5 ns;
    wait for 10 ns;
    load <= '0';
    for i in 1 to 5 loop
      clk <= '1', '0' after 5 ns;
      wait for 10 ns;
      report "q=" & integer'image(conv_integer(q)) & " shifted=" & to_string(shifted);
    end loop;
    report "q range " & integer'image(q'left) & " to " & integer'image(q'right)
      & ", up range " & integer'image(up'left) & " to " & integer'image(up'right)
      & ", up high " & integer'image(up'high) & " low " & integer'image(up'low);
    report "up as number " & integer'image(conv_integer(up)) & ", up(1 to 4) "
      & integer'image(conv_integer(up(1 to 4))) & ", ascending " & boolean'image(up'ascending);
    for i in up'reverse_range loop
      if up(i) = '1' then
        acc := acc + 2 ** (i - up'low);
      end if;
    end loop;
    report "up weighted from the low index " & integer'image(acc);
    acc := 0;
    for i in q'range loop
      acc := acc * 10 + i;
      exit when i = q'low + 3;
    end loop;
    report "indices of q walked left to right " & integer'image(acc);
    wait;
  end process;
end test;
