entity leaf is
  generic (type t; function combine (a, b : t) return t; function img (x : t) return string);
  port (a, b : in t; y : out t);
end entity;
architecture a of leaf is
begin
  y <= combine(a, b);
end architecture;

entity mid is
  generic (type elem; function op (a, b : elem) return elem; function img (x : elem) return string; init : elem);
  port (x0, x1, x2 : in elem; y : out elem);
end entity;
architecture a of mid is
  signal partial : elem := init;
  type elems is array (0 to 1) of elem;
  signal hist : elems := (others => init);
begin
  u0 : entity work.leaf generic map (t => elem, combine => op, img => img) port map (x0, x1, partial);
  u1 : entity work.leaf generic map (t => elem, combine => op, img => img) port map (a => partial, b => x2, y => y);
  process begin
    wait for 1 ns;
    report "history " & img(hist(0)) & " " & img(op(hist(0), init));
    wait;
  end process;
  process (partial) begin
    hist <= partial & hist(0);
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  function cat (a, b : string) return string is begin return a & b; end function;
  function mx (a, b : integer) return integer is begin if a > b then return a; end if; return b; end function;
  function simg (x : string) return string is begin return x; end function;
  subtype s2 is string(1 to 2);
  function cat2 (a, b : s2) return s2 is begin return (a(1), b(2)); end function;
  signal r : integer;
  signal q : s2;
begin
  ui : entity work.mid generic map (elem => integer, op => mx, img => integer'image, init => 0) port map (3, 9, 4, r);
  us : entity work.mid generic map (elem => s2, op => cat2, img => simg, init => "--") port map ("ab", "cd", "ef", q);
  process begin
    wait for 1 ns;
    report integer'image(r) & " " & q;
    assert r = 9 and q = "af" severity failure;
    wait;
  end process;
end architecture;
