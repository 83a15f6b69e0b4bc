-- Negative values of scalar elements of composite signals whose range depends on generics: attributes,
-- force and release, signal actuals and aggregate targets.
entity sub is generic (M : positive := 5); end;
architecture a of sub is
  type hist_t is array (0 to 1) of integer range -M to M;
  type rec is record i : integer range -M to M; end record;
  signal hist : hist_t := (others => 0);
  signal r : rec := (i => -1);
  procedure show(signal x : in integer) is begin report "show " & integer'image(x) & " " & integer'image(x'last_value) & boolean'image(x < 0); end;
  procedure neg(signal x : inout integer) is begin x <= -x; end;
begin
  process begin
    hist(1) <= -2; r.i <= -3; wait for 1 ns;
    hist(1) <= -4; r.i <= force -2; wait for 1 ns;
    report integer'image(hist(1)'last_value) & " " & integer'image(r.i'last_value) & " " & integer'image(r.i) & " " & boolean'image(hist(1)'last_value < -1);
    show(hist(1)); show(r.i); r.i <= release; neg(hist(0)); wait for 1 ns;
    (hist(0), r.i) <= hist_t'(-4, -3); wait for 1 ns;
    report integer'image(hist(0)) & " " & integer'image(r.i) & " " & integer'image(r.i'last_value);
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is begin
  u : entity work.sub generic map (M => 4);
end;
