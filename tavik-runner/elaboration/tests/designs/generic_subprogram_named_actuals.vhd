-- Calls of a generic subprogram by the generic's own parameter names reach an actual whose parameters have
-- other names.
entity chg is
  generic (type t; function change(v : t; by : integer) return t; init : t);
end entity;
architecture a of chg is
begin
  process
    variable v : t := init;
  begin
    v := change(by => 2, v => v);
    v := change(v, 3);
    assert v = init report "unchanged" severity note;
    report "done";
    wait;
  end process;
end architecture;
entity tb is
end entity;
architecture a of tb is
  function add(x : integer; n : integer) return integer is begin report "add " & integer'image(x) & " " & integer'image(n); return x + n; end function;
  function rot(b : bit_vector; k : integer) return bit_vector is begin report "rot " & to_string(b) & " " & integer'image(k); return b rol k; end function;
begin
  u : entity work.chg generic map (t => integer, change => add, init => 5);
  w : entity work.chg generic map (t => bit_vector(3 downto 0), change => rot, init => "0001");
end architecture;
