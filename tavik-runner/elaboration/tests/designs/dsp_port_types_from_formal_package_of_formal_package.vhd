package gp is
  generic (n : natural);
  type word is array (0 to n - 1) of bit;
  type rec is record a : integer; end record;
end package;
package outer is
  generic (package inner is new work.gp generic map (<>));
  subtype w2 is inner.word;
  type rec2 is record r : inner.rec; end record;
end package;
entity e1 is
  generic (package p is new work.gp generic map (<>));
  port (x : in p.word; r : in p.rec);
end entity;
architecture a of e1 is
begin
  process begin wait for 1 ns; report "e1 " & bit'image(x(0)) & integer'image(r.a); wait; end process;
end architecture;
entity e2 is
  generic (package q is new work.outer generic map (<>));
  port (x : in q.w2; r : in q.rec2);
end entity;
architecture a of e2 is
begin
  process begin wait for 1 ns; report "e2 " & bit'image(x(0)) & integer'image(r.r.a); wait; end process;
end architecture;
entity tb is end entity;
architecture sim of tb is
  package g4 is new work.gp generic map (n => 4);
  package o4 is new work.outer generic map (inner => g4);
  signal s : g4.word := "1010";
  signal rr : g4.rec := (a => 7);
  signal rr2 : o4.rec2 := (r => (a => 9));
begin
  u1 : entity work.e1 generic map (p => g4) port map (s, rr);
  u2 : entity work.e2 generic map (q => o4) port map (s, rr2);
end architecture;
