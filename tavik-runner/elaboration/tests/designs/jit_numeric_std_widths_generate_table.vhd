library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity wtest is
  generic (W : positive);
end;
architecture t of wtest is
begin
  process
    variable a, b, s : unsigned(W - 1 downto 0);
    variable sa, sb, ss : signed(W - 1 downto 0);
    variable acc : unsigned(W - 1 downto 0) := (others => '0');
    variable sacc : signed(W - 1 downto 0) := (others => '0');
    variable r8 : unsigned(7 downto 0);
    variable rs8 : signed(7 downto 0);
    variable wide : unsigned(W + 3 downto 0);
    variable swide : signed(W + 3 downto 0);
    variable n : integer;
    variable eqs, lts : natural := 0;
  begin
    a := (others => '1');
    b := (others => '0'); b(0) := '1';
    for i in 0 to 2 * W + 3 loop
      s := a + b;
      acc := acc + rotate_left(a, i) - shift_right(b, i mod (W + 2));
      acc := acc xor shift_left(a, i);
      sa := signed(a); sb := signed(shift_left(b, i mod (W + 1)));
      ss := sa - sb;
      sacc := sacc + shift_right(ss, i) + rotate_right(sb, i);
      if a < b then lts := lts + 1; end if;
      if signed(a) < sb then lts := lts + 2; end if;
      if s = 0 then eqs := eqs + 1; end if;
      if a = i then eqs := eqs + 10; end if;
      if sb > -3 then eqs := eqs + 100; end if;
      a := a sll 1;
      a := a or (b srl i);
      b := b rol 3;
    end loop;
    r8 := resize(acc, 8);
    rs8 := resize(sacc, 8);
    wide := resize(acc, W + 4);
    swide := resize(sacc, W + 4);
    report "W=" & integer'image(W) & " acc=" & to_hstring(acc) & " sacc=" & to_hstring(sacc)
      & " r8=" & to_hstring(r8) & " rs8=" & to_hstring(rs8) & " wide=" & to_hstring(wide) & " swide=" & to_hstring(swide)
      & " eqs=" & integer'image(eqs) & " lts=" & integer'image(lts);
    if W <= 31 then
      n := to_integer(acc);
      report "W=" & integer'image(W) & " int=" & integer'image(n) & " sint=" & integer'image(to_integer(sacc))
        & " back=" & to_hstring(to_unsigned(n, W)) & " sback=" & to_hstring(to_signed(-n / 2, W));
    end if;
    report "W=" & integer'image(W) & " mul=" & to_hstring(acc * resize(b, W)) & " smul=" & to_hstring(sacc * signed(b))
      & " div=" & to_hstring(acc / (b or to_unsigned(1, W))) & " mod=" & to_hstring(acc mod (b or to_unsigned(3, W)));
    wait;
  end process;
end;
entity tb is end;
architecture sim of tb is
  type wl is array (natural range <>) of positive;
  constant WS : wl := (1, 2, 7, 8, 15, 16, 31, 32, 33, 47, 63, 64, 65, 100);
begin
  g : for i in WS'range generate
    u : entity work.wtest generic map (WS(i));
  end generate;
end;
