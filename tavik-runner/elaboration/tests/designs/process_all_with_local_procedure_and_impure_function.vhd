library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal a, b, c : unsigned(3 downto 0) := "0000";
  signal en : std_logic := '0';
  signal y1, y2, y3 : unsigned(3 downto 0);
  signal arr : integer_vector(0 to 3) := (others => 0);
  signal idx : natural range 0 to 3 := 0;
  signal pick : integer;
  impure function read_c return unsigned is
  begin
    return c;
  end function;
  function addsat(x, y : unsigned) return unsigned is
    variable s : unsigned(x'length downto 0);
  begin
    s := ('0' & x) + y;
    if s(s'high) then
      return (x'range => '1');
    end if;
    return s(x'length - 1 downto 0);
  end function;
begin
  p1 : process (all)
    procedure drive(signal o : out unsigned; v : unsigned) is
    begin
      o <= v;
    end procedure;
  begin
    if en then
      drive(y1, addsat(a, b));
    else
      drive(y1, a);
    end if;
  end process;

  p2 : process (all)
  begin
    y2 <= read_c + a;
  end process;

  p3 : process (all)
  begin
    y3 <= (others => '0');
    case to_integer(a) is
      when 0 to 3 => y3 <= b;
      when 4 | 5 => y3 <= not b;
      when others => y3 <= a xor b;
    end case;
    pick <= arr(idx);
  end process;

  stim : process
    procedure show(tag : string) is
    begin
      report tag & " y1=" & to_string(y1) & " y2=" & to_string(y2) & " y3=" & to_string(y3) & " pick=" & integer'image(pick);
    end procedure;
  begin
    wait for 1 ns; show("init");
    a <= "1100"; b <= "0101"; wait for 1 ns; show("ab");
    en <= '1'; wait for 1 ns; show("en");
    b <= "0011"; wait for 1 ns; show("b");
    c <= "0001"; wait for 1 ns; show("c only");
    a <= "0010"; wait for 1 ns; show("a after c");
    arr(2) <= 77; wait for 1 ns; show("arr2");
    idx <= 2; wait for 1 ns; show("idx");
    arr(2) <= 78; wait for 1 ns; show("arr2 again");
    a <= "0100"; wait for 1 ns; show("a=4");
    wait;
  end process;
end;
