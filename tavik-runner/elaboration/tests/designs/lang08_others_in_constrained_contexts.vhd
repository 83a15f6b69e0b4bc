library ieee;
use ieee.std_logic_1164.all;
package p is
  subtype word is std_logic_vector(7 downto 0);
  type mem_t is array (0 to 3) of word;
  function zero return word;
  function ones(w : word := (others => '1')) return word;
  constant EMPTY : mem_t := (others => (others => '0'));
end package;
package body p is
  function zero return word is begin return (others => '0'); end function;
  function ones(w : word := (others => '1')) return word is begin return w; end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity sink is
  generic (G : word := (others => 'Z'); M : mem_t := (1 => x"11", others => x"00"));
  port (d : in word; mm : in mem_t);
end entity;
architecture a of sink is
begin
  process (d) begin
    report "d " & to_hstring(d) & " G " & to_string(G) & " M1 " & to_hstring(M(1)) & " m2 " & to_hstring(mm(2));
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  signal s : word := (7 => '1', others => '0');
begin
  u1: entity work.sink generic map (G => (others => '1')) port map (d => (others => '0'), mm => (2 => x"22", others => (others => '1')));
  u2: entity work.sink port map (d => s, mm => EMPTY);
  process
    variable v : word;
  begin
    v := word'(others => 'L');
    report to_hstring(zero) & " " & to_hstring(ones) & " " & to_hstring(ones((3 downto 0 => '1', others => '0'))) & " " & to_string(v);
    case v is
      when (others => 'L') => report "all L";
      when others => report "other";
    end case;
    wait;
  end process;
end architecture;
