entity probe is
  generic (span : time := 2 ns; hold : time := 1 ns);
  port (s : in integer; settled : out boolean; late : out integer; bv : out integer);
end entity probe;

architecture rtl of probe is
  function max_of (v : integer_vector) return integer is
    variable m : integer := integer'low;
  begin
    for i in v'range loop
      if v(i) > m then
        m := v(i);
      end if;
    end loop;
    return m;
  end function max_of;
  subtype rint is max_of integer;
  signal b : rint bus := -1;
  disconnect b : rint after hold;
begin
  settled <= s'stable(span);
  late <= s'delayed(span + hold);
  g : block (s > 0) is
  begin
    b <= guarded s;
  end block g;
  bv <= b;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 0;
  signal settled : boolean;
  signal late, bv : integer;
begin
  u : entity work.probe generic map (span => 3 ns, hold => 2 ns) port map (s => s, settled => settled, late => late, bv => bv);
  process
  begin
    wait for 1 ns;
    s <= 4;
    wait for 4 ns;
    s <= -3;
    wait for 10 ns;
    wait;
  end process;
  process (settled, late, bv)
  begin
    report "settled " & boolean'image(settled) & " late " & integer'image(late) & " b " & integer'image(bv) & " at "
      & time'image(now);
  end process;
end architecture sim;
