package util is
  constant scale : natural := 3;
  function triple(x : integer) return integer;
end;

package body util is
  function triple(x : integer) return integer is
  begin
    return scale * x;
  end;
end;

entity part is
  port (i : in integer; o : out integer);
end;

architecture a of part is
begin
  o <= i + 1;
end;

configuration part_cfg of part is
  for a
  end for;
end configuration part_cfg;

entity tb is
end entity;

architecture sim of tb is
  component part is
    port (i : in integer; o : out integer);
  end component;
  signal x, y1, y2 : integer := 0;

  procedure bump_twice(variable v : inout integer) is
  begin
    v := v + 1;
    v := v + 1;
  end procedure bump_twice;

  function zero return integer is
  begin
    return 0;
  end function zero;
begin
  c1 : component part port map (i => x, o => y1);
  c2 : configuration work.part_cfg port map (i => x, o => y2);

  main : process is
    use work.util.all;
    alias t is triple [integer return integer];
    constant base : integer := zero;
    variable n : integer := base;
    attribute tag : string;
    attribute tag of n : variable is "counter";
  begin
    set : n := 1;
    bump : bump_twice(n);
    check : if n = 3 then
      null;
    else
      assert false report "n is " & integer'image(n);
    end if check;
    choose : case n is
      when 3 => n := t(n);
      when others => null;
    end case choose;
    counting : for k in 1 to 2 loop
      next counting when k = 1;
      n := n + k;
    end loop counting;
    assert n = 11 report "n = " & integer'image(n);
    x <= 4;
    pause : wait for 1 ns;
    ends : assert y1 = 5 and y2 = 5 report "instances" severity error;
    report "labels n=" & integer'image(n) & " y=" & integer'image(y1) & integer'image(y2) & " " & n'tag & " " & integer'image(scale) severity note;
    assert false severity note;
    finish_line : report "done";
    wait;
  end process main;
end;
