-- A generic function instance is the format actual of two generic package instances whose protected types
-- justify their text; path and instance names of the architecture and of a shared variable close the run.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
package named_gpkg is
  generic (type T; function fmt(x : T) return string);
  type NamedPType is protected
    procedure set(x : T);
    impure function show return string;
  end protected;
end package;
package body named_gpkg is
  type NamedPType is protected body
    variable v : T;
    variable n : natural := 0;
    procedure set(x : T) is
    begin
      v := x;
      n := n + 1;
    end procedure;
    impure function show return string is
    begin
      return justify(fmt(v), right, 6) & "|" & justify(to_string(n), left, 3) & "|" & justify("toolongvalue", right, 4);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  function hex generic (type V; function conv(x : V) return std_logic_vector) parameter (x : V) return string is
  begin
    return "0x" & to_hstring(conv(x));
  end function;
  function to_slv(x : unsigned) return std_logic_vector is
  begin
    return std_logic_vector(x);
  end function;
  function hex_u is new hex generic map (V => unsigned, conv => to_slv);
  package nu is new work.named_gpkg generic map (T => unsigned(11 downto 0), fmt => hex_u);
  package nb is new work.named_gpkg generic map (T => boolean, fmt => boolean'image);
  shared variable a : nu.NamedPType;
  shared variable b : nb.NamedPType;
begin
  process
  begin
    a.set(x"ABC");
    a.set(x"0F1");
    b.set(true);
    report a.show;
    report b.show;
    report sim'instance_name & " " & a'path_name;
    wait;
  end process;
end architecture;
