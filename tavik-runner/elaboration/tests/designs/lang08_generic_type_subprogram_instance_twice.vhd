library ieee;
use ieee.std_logic_1164.all;
entity leaf is
  generic (type t; VAL : t; function to_s(x : t) return string);
end entity;
architecture a of leaf is
  function wrap(x : t) return string is begin return "[" & to_s(x) & "]"; end function;
  function ident generic (type u) parameter (x : u) return u is begin return x; end function;
  function id_t is new ident generic map (u => t);
begin
  process begin
    report "leaf " & wrap(VAL) & " " & to_s(id_t(VAL));
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  function int_s(i : integer) return string is begin return integer'image(i); end function;
begin
  u: entity work.leaf generic map (t => integer, VAL => 42, to_s => int_s);
  v: entity work.leaf generic map (t => std_logic_vector(7 downto 0), VAL => x"A5", to_s => to_hstring);
end architecture;
