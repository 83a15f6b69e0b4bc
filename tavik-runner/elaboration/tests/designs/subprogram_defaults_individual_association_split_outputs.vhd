library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  type cfg_t is record
    width : natural;
    name  : string(1 to 4);
    flags : bit_vector(0 to 2);
  end record;
  constant DEF_W : natural := 12;
  function default_name return string is begin return "dflt"; end;
  procedure show(c : cfg_t; extra : integer := DEF_W * 2; tag : string := default_name) is
  begin
    report tag & ": " & c.name & " w=" & integer'image(c.width) & " f=" & to_string(c.flags) & " extra=" & integer'image(extra);
  end;
  procedure split(v : in std_logic_vector(7 downto 0); hi, lo : out std_logic_vector(3 downto 0)) is
  begin hi := v(7 downto 4); lo := v(3 downto 0); end;
  function sum3(a : integer_vector(0 to 2)) return integer is begin return a(0) + a(1) + a(2); end;
begin
  process
    variable h, l : std_logic_vector(3 downto 0);
    variable both : std_logic_vector(7 downto 0);
  begin
    show((8, "abcd", "101"));
    show(c.width => 3, c.name => "indv", c.flags => "011");
    show(c.flags(0) => '1', c.flags(1 to 2) => "00", c.name => "part", c.width => 1, extra => 5);
    show((0, "none", "000"), tag => "box");
    split(x"a5", h, l);
    report to_string(h) & " " & to_string(l);
    split(v => x"3c", hi => both(3 downto 0), lo => both(7 downto 4));
    report to_string(both);
    report integer'image(sum3((1, 2, 3))) & " " & integer'image(sum3(a(0) => 10, a(1 to 2) => (20, 30)));
    wait;
  end process;
end;
