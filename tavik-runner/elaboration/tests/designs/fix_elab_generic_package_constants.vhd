-- A generic package instantiated with actuals computed by functions; its constants, computed from its
-- generics, size signals and generate ranges of the design.
package sizing is
  generic (width : positive; depth : positive);
  constant words : positive := 2 ** depth;
  constant bits : positive := words * width;
  function describe return string;
end;

package body sizing is
  function describe return string is
  begin
    return integer'image(width) & "x" & integer'image(words) & "=" & integer'image(bits);
  end;
end;

package helpers is
  function clog2(x : positive) return natural;
end;

package body helpers is
  function clog2(x : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < x loop
      r := r + 1;
    end loop;
    return r;
  end;
end;

use work.helpers.all;

package mem_sizing is new work.sizing generic map (width => 4 * 2, depth => clog2(10));

use work.mem_sizing.all;

entity tb is end;

architecture a of tb is
  signal store : bit_vector(bits - 1 downto 0);
begin
  g : for i in 0 to words / 4 - 1 generate
    p : process begin
      wait for (i + 1) * 1 ns;
      report "group " & integer'image(i) & " " & describe & " store " & integer'image(store'length);
      wait;
    end process;
  end generate;
end;
