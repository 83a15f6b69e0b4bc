-- Aggregates passed to unconstrained parameters and concatenated keep the bounds their choices give.
entity tb is end;
architecture a of tb is
  type nd is array (natural range <>) of integer;
  type dn is array (natural range <>) of integer;
  subtype dsc is nd(7 downto 0);
  function left_of(x : nd) return integer is begin return x'left; end;
  function asc_of(x : nd) return boolean is begin return x'ascending; end;
  constant c : dsc := (others => 1);
  constant e : nd := (0 to 2 => 9) & (5, 6);
begin
  process
    variable v : dsc;
  begin
    v := (7 downto 4 => 1, 3 downto 0 => 2);
    report integer'image(left_of((3, 4, 5))) & " " & boolean'image(asc_of((3, 4, 5)));
    report integer'image(left_of((4 downto 1 => 0))) & " " & boolean'image(asc_of((4 downto 1 => 0)));
    report integer'image(c'left) & " " & integer'image(v(4)) & " " & integer'image(v(3));
    report integer'image(e'left) & " " & integer'image(e'right) & " " & integer'image(e(3));
    wait;
  end process;
end;
