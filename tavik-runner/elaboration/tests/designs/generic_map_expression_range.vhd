-- A generic actual computed from an enclosing generic falls outside the generic's subtype.
entity leaf is
  generic (n : natural);
end entity leaf;

architecture rtl of leaf is
begin
  process is
  begin
    report "leaf " & integer'image(n);
    wait;
  end process;
end architecture rtl;

entity mid is
  generic (k : integer);
end entity mid;

architecture rtl of mid is
begin
  u : entity work.leaf generic map (n => k - 5);
end architecture rtl;

entity tb is
end entity tb;

architecture bench of tb is
begin
  ok : entity work.mid generic map (k => 7);
  bad : entity work.mid generic map (k => 2);
end architecture bench;
