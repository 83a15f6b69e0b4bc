-- A record resolved as a whole: the valid sources vote, the data is the or of the valid ones, and the
-- count is how many drove valid.
library ieee;
use ieee.std_logic_1164.all;

package rec_pkg is
  type item_t is record
    valid : boolean;
    data : std_ulogic_vector(7 downto 0);
    count : natural;
  end record;
  type item_vector is array (natural range <>) of item_t;
  function merge(s : item_vector) return item_t;
  subtype merged_item is merge item_t;
  constant idle : item_t := (false, (others => '0'), 0);
end package;

package body rec_pkg is
  function merge(s : item_vector) return item_t is
    variable r : item_t := idle;
  begin
    for i in s'range loop
      if s(i).valid then
        r.valid := true;
        r.data := r.data or s(i).data;
        r.count := r.count + 1;
      end if;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rec_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal shared_item : merged_item := idle;
  signal n : natural := 0;
begin
  gen : for k in 0 to 2 generate
    process (n) begin
      if (n + k) mod 2 = 0 then
        shared_item <= (true, std_ulogic_vector(to_unsigned((n * (k + 1)) mod 256, 8)), 0);
      else
        shared_item <= idle;
      end if;
    end process;
  end generate;

  process
    variable sum : natural := 0;
  begin
    for i in 1 to 3000 loop
      n <= i;
      wait for 1 ns;
      sum := sum + shared_item.count + to_integer(unsigned(shared_item.data));
      if i <= 4 or i mod 1000 = 0 then
        report "n " & integer'image(i) & " valid " & boolean'image(shared_item.valid) & " data " &
               to_hstring(shared_item.data) & " count " & integer'image(shared_item.count) & " sum " &
               integer'image(sum);
      end if;
    end loop;
    wait;
  end process;
end architecture;
