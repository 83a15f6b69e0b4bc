-- Ports whose subtypes contain what flows through them: an integer input on a natural signal, a natural
-- output into an integer signal, ranges of the other direction, ranges from generics, and array and
-- record ports of one type.
library ieee;
use ieee.std_logic_1164.all;

package cell_types is
  type sample is record
    value : integer range -128 to 127;
    valid : std_logic;
  end record sample;
end package cell_types;

library ieee;
use ieee.std_logic_1164.all;
use work.cell_types.all;

entity scaler is
  generic (WIDTH : positive := 4);
  port (level  : in integer;
        limit  : in integer range 2 ** WIDTH - 1 downto 0;
        scaled : out natural;
        shade  : inout integer range 0 to 15;
        bits   : in std_logic_vector(WIDTH - 1 downto 0);
        input  : in sample;
        output : out sample);
end entity scaler;

architecture rtl of scaler is
begin
  scaled <= level * 2 when level >= 0 else 0;
  output <= (input.value / 2, input.valid);
  process (level, limit, shade, bits)
  begin
    report "level " & integer'image(level) & " limit " & integer'image(limit) & " shade " &
           integer'image(shade) & " bits " & to_string(bits);
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.cell_types.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal count  : natural := 3;
  signal bound  : integer range 0 to 15 := 9;
  signal result : integer;
  signal shade  : integer range 0 to 15 := 5;
  signal nibble : std_logic_vector(3 downto 0) := "1010";
  signal a, b   : sample := (-6, '1');
begin
  u_scaler : entity work.scaler
    generic map (WIDTH => 4)
    port map (level => count, limit => bound, scaled => result, shade => shade, bits => nibble,
              input => a, output => b);

  process
  begin
    wait for 1 ns;
    report "result " & integer'image(result) & " sample " & integer'image(b.value);
    count <= 7;
    bound <= 15;
    wait for 1 ns;
    report "result " & integer'image(result);
    wait;
  end process;
end architecture sim;
