-- Four DUT lanes in a for-generate, each driven and checked by its own BFM process in the same
-- generate body. The ports are connected through conversions: to_integer(unsigned(x)) as an actual of
-- an integer input, a conversion function on an output, and type conversions in both directions on
-- an inout port.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package lane_pkg is
  subtype word is std_logic_vector(7 downto 0);
  type word_array is array (natural range <>) of word;
  function to_word(n : natural) return word;
  function parity(n : natural) return std_logic;
end package;

package body lane_pkg is
  function to_word(n : natural) return word is
  begin
    return std_logic_vector(to_unsigned(n mod 256, 8));
  end function;
  function parity(n : natural) return std_logic is
    variable v : unsigned(7 downto 0) := to_unsigned(n mod 256, 8);
  begin
    return xor v;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity scaler is
  generic (FACTOR : positive);
  port (amount : in natural range 0 to 255; scaled : out natural; tap : inout unsigned(7 downto 0));
end entity;

architecture rtl of scaler is
begin
  scaled <= amount * FACTOR;
  process (amount, tap)
  begin
    if amount = 0 then
      tap <= (others => 'Z');
    else
      tap <= to_unsigned((amount + FACTOR) mod 256, 8);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lane_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant LANES : positive := 4;
  signal inputs : word_array(0 to LANES - 1) := (others => (others => '0'));
  signal outputs : word_array(0 to LANES - 1);
  signal parities : std_logic_vector(0 to LANES - 1);
  signal taps : word_array(0 to LANES - 1);
  signal done : std_logic_vector(0 to LANES - 1) := (others => '0');
begin
  lane : for i in 0 to LANES - 1 generate
    signal lane_errors : natural := 0;
  begin
    dut : entity work.scaler
      generic map (FACTOR => i + 1)
      port map (amount => to_integer(unsigned(inputs(i))),
                to_word(scaled) => outputs(i),
                std_logic_vector(tap) => unsigned(taps(i)));

    parities(i) <= parity(to_integer(unsigned(outputs(i))));

    bfm : process
      variable expected : natural;
      variable errors : natural := 0;
    begin
      for n in 0 to 3 loop
        inputs(i) <= to_word(n * 10 + i);
        wait for 1 ns;
        expected := ((n * 10 + i) * (i + 1)) mod 256;
        if outputs(i) /= to_word(expected) then
          errors := errors + 1;
          report "lane " & integer'image(i) & ": got " & to_hstring(outputs(i)) & " expected "
            & to_hstring(to_word(expected)) severity error;
        end if;
        if n * 10 + i = 0 then
          assert taps(i) = "ZZZZZZZZ" report "tap driven while idle" severity error;
        else
          assert taps(i) = to_word(n * 10 + i + i + 1)
            report "lane " & integer'image(i) & " tap " & to_string(taps(i)) severity error;
        end if;
      end loop;
      report "lane " & integer'image(i) & " (" & bfm'path_name & ") last " & to_hstring(outputs(i))
        & " parity " & std_logic'image(parities(i)) & " tap " & to_hstring(taps(i));
      lane_errors <= errors;
      done(i) <= '1';
      wait;
    end process;
  end generate;

  finish : process
  begin
    wait until done = (done'range => '1');
    report "all lanes done at " & time'image(now);
    wait;
  end process;
end architecture;
