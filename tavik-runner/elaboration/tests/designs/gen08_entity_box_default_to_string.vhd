library ieee;
use ieee.std_logic_1164.all;
entity shower is
  generic (type t; function to_string (x : t) return string is <>; v : t; name : string);
end entity;
architecture a of shower is
begin
  process begin report name & "=" & to_string(v); wait; end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  type mode is (idle, busy);
  type rec is record m : mode; k : integer; end record;
  function to_string (r : rec) return string is
  begin
    return "{" & mode'image(r.m) & "," & integer'image(r.k) & "}";
  end function;
  component shower is
    generic (type t; function to_string (x : t) return string is <>; v : t; name : string);
  end component;
begin
  u1 : entity work.shower generic map (t => integer, v => 42, name => "int");
  u2 : entity work.shower generic map (t => std_logic_vector, v => "10Z1", name => "slv");
  u3 : entity work.shower generic map (t => mode, v => busy, name => "enum");
  u4 : entity work.shower generic map (t => rec, v => (idle, -3), name => "rec");
  u5 : shower generic map (t => unsigned, v => to_unsigned(9, 5), name => "uns");
  u6 : entity work.shower generic map (t => real, v => 0.25, name => "real");
  u7 : entity work.shower generic map (t => time, v => 5 ns, name => "time");
end architecture;
