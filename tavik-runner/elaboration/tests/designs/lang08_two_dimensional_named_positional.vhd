package mp is
  type matrix is array (integer range <>, integer range <>) of integer;
  type bmatrix is array (natural range <>, natural range <>) of bit;
  function show(m : matrix) return string;
  function showb(m : bmatrix) return string;
  procedure put(variable t : out matrix; v : integer);
  procedure put2(variable t : inout matrix);
end package;
package body mp is
  function show(m : matrix) return string is
    variable r : string(1 to 300);
    variable k : natural := 0;
    procedure add(t : string) is begin r(k + 1 to k + t'length) := t; k := k + t'length; end procedure;
  begin
    add("(" & integer'image(m'left(1)) & "," & integer'image(m'right(1)) & "," & boolean'image(m'ascending(1))
      & ";" & integer'image(m'left(2)) & "," & integer'image(m'right(2)) & "," & boolean'image(m'ascending(2)) & ")");
    for i in m'range(1) loop
      for j in m'range(2) loop add(integer'image(m(i, j)) & " "); end loop;
      add("/");
    end loop;
    return r(1 to k);
  end function;
  function showb(m : bmatrix) return string is
    variable r : string(1 to 300);
    variable k : natural := 0;
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop k := k + 1; r(k) := bit'image(m(i, j))(2); end loop;
      k := k + 1; r(k) := '/';
    end loop;
    return integer'image(m'left(1)) & integer'image(m'left(2)) & ":" & r(1 to k);
  end function;
  procedure put(variable t : out matrix; v : integer) is
  begin
    t := (t'range(1) => (t'range(2) => v));
  end procedure;
  procedure put2(variable t : inout matrix) is
  begin
    for i in t'range(1) loop
      t(i, t'low(2)) := i;
    end loop;
  end procedure;
end package body;

use work.mp.all;
entity sink is
  port (m : in bmatrix);
end entity;
architecture a of sink is
begin
  process (m) begin
    report "sink " & showb(m) & " " & integer'image(m'length(1)) & "x" & integer'image(m'length(2));
  end process;
end architecture;

use work.mp.all;
entity tb is end entity;
architecture sim of tb is
  signal bm : bmatrix(0 to 1, 0 to 2) := (others => (others => '0'));
  signal bm2 : bmatrix(3 downto 2, 1 to 2) := ("10", "01");
begin
  s1: entity work.sink port map (m => bm);
  s2: entity work.sink port map (m => bm2);
  process
    variable m : matrix(-1 to 0, 5 downto 4);
  begin
    report show(((1, 2), (3, 4)));
    report show((0 => (1, 2), 1 => (3, 4)));
    report show((5 => (7 => 1, 8 => 2), 6 => (7 => 3, 8 => 4)));
    report show((10 downto 9 => (1, 2, 3)));
    report show(((3 downto 2 => 1), (3 downto 2 => 2)));
    report show((1 => (1 => 9)));
    put(m, 4);
    report show(m);
    put2(m);
    report show(m);
    m := (others => (others => 0));
    m := (-1 => (5 => 1, others => 2), 0 => (others => 3));
    report show(m);
    m := ((1, 2), (3, 4));
    report show(m) & " " & integer'image(m(-1, 5)) & integer'image(m(0, 4));
    bm <= ("101", "010");
    wait for 1 ns;
    bm <= (1 => "111", 0 => (2 => '1', others => '0'));
    wait for 1 ns;
    wait;
  end process;
end architecture;
