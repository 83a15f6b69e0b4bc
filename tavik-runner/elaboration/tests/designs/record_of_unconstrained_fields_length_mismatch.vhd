-- A record constrained narrower than the value assigned to it: the whole-record assignment is the run error, a matching field assignment is not.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type pkt is record
    data : std_logic_vector;
    tag  : unsigned;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  signal wide : pkt(data(15 downto 0), tag(3 downto 0));
begin
  process
    variable narrow : pkt(data(7 downto 0), tag(3 downto 0));
  begin
    wide <= (data => x"beef", tag => "0011");
    wait for 1 ns;
    narrow.tag := wide.tag;
    report "tag " & to_string(narrow.tag);
    narrow := wide;
    report "not reached";
    wait;
  end process;
end architecture;
