library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stream_pkg is
  type stream_t is record
    valid : std_logic;
    data  : std_logic_vector;
    keep  : std_logic_vector;
  end record;
  type word_array is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity packer is
  port (clk : in std_logic; i : in stream_t; o : out stream_t; words : in word_array; total : out unsigned);
end entity;

architecture rtl of packer is
begin
  process (clk)
    variable acc : unsigned(total'range);
  begin
    if rising_edge(clk) then
      o.valid <= i.valid;
      if i.valid = '1' then
        for b in i.keep'range loop
          if i.keep(b) = '1' then
            o.data(b * 8 + 7 downto b * 8) <= i.data(b * 8 + 7 downto b * 8);
          else
            o.data(b * 8 + 7 downto b * 8) <= (others => '0');
          end if;
        end loop;
        o.keep <= i.keep;
      end if;
      acc := (others => '0');
      for w in words'range loop
        acc := acc + unsigned(words(w));
      end loop;
      total <= acc;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  subtype stream32_t is stream_t(data(31 downto 0), keep(3 downto 0));
  signal clk : std_logic := '0';
  signal si : stream32_t := (valid => '0', data => (others => '0'), keep => (others => '0'));
  signal so : stream32_t;
  signal words : word_array(0 to 2)(7 downto 0) := (x"10", x"20", x"FF");
  signal total : unsigned(9 downto 0);
begin
  dut : entity work.packer port map (clk, si, so, words, total);
  process
  begin
    si <= (valid => '1', data => x"DEADBEEF", keep => "1010");
    clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    report "o " & to_hstring(so.data) & " keep " & to_string(so.keep) & " valid " & to_string(so.valid)
      & " total " & integer'image(to_integer(total)) & " len " & integer'image(so.data'length);
    si.keep <= "0111";
    words(1) <= x"01";
    clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    report "o " & to_hstring(so.data) & " keep " & to_string(so.keep) & " total " & to_hstring(total)
      & " words'length " & integer'image(words'length) & " elem " & integer'image(words'element'length);
    wait;
  end process;
end architecture;
