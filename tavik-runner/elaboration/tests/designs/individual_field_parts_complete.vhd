-- Parts below a record field, below an array element and of a port cover each formal once.
entity sub is
  port (r : in bit_vector(0 to 3); o : out bit);
end;
architecture a of sub is begin o <= r(0); end;
entity tb is end;
architecture a of tb is
  type pair is record a : bit_vector(0 to 4); n : integer; end record;
  type pairs is array (0 to 1) of pair;
  procedure show_pair(p : pair) is
  begin
    report "pair " & to_string(p.a) & " " & integer'image(p.n);
  end;
  procedure show_pairs(q : pairs) is
  begin
    report "pairs " & to_string(q(0).a) & " " & to_string(q(1).a) & " " & integer'image(q(1).n);
  end;
  signal s, t : bit_vector(0 to 1);
  signal o : bit;
begin
  u : entity work.sub port map (r(0 to 1) => s, r(2 to 3) => t, o => o);
  process begin
    show_pair(p.a(2 to 4) => "101", p.n => 7, p.a(0 to 1) => "10");
    show_pair(p.a(0) => '1', p.a(1) => '0', p.a(2 to 4) => "011", p.n => 3);
    show_pairs(q(1).n => 2, q(0).a => "11111", q(0).n => 1, q(1).a(0 to 2) => "000", q(1).a(3 to 4) => "11");
    wait;
  end process;
end;
