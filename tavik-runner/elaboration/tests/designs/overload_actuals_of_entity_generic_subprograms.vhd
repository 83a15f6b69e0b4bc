entity shower is
  generic (type t; function to_s(x : t) return string; function combine(l, r : t) return t; init : t);
end;
architecture a of shower is
begin
  process
    variable v : t := init;
  begin
    v := combine(v, init);
    report "shower " & to_s(v);
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  function add(l, r : integer) return integer is begin return l + r; end;
  function add(l, r : real) return real is begin return l + r; end;
begin
  u0 : entity work.shower generic map (t => integer, to_s => to_string, combine => add, init => 21);
  u1 : entity work.shower generic map (t => real, to_s => to_string, combine => add, init => 1.25);
  u2 : entity work.shower generic map (t => unsigned(3 downto 0), to_s => to_string, combine => "+", init => "0011");
  u3 : entity work.shower generic map (t => std_logic_vector(3 downto 0), to_s => to_hstring, combine => "xor", init => x"5");
  u4 : entity work.shower generic map (t => boolean, to_s => boolean'image, combine => "or", init => true);
  u5 : entity work.shower generic map (t => time, to_s => to_string, combine => "+", init => 3 ns);
end;
