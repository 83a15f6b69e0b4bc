package counter_pkg is
  generic (LIMIT : natural; NAME : string);
  type counter_t is protected
    procedure incr(by : natural := 1);
    impure function value return natural;
    impure function wrapped return natural;
  end protected;
  function tag return string;
end package;
package body counter_pkg is
  function tag return string is begin return NAME & "/" & integer'image(LIMIT); end function;
  type counter_t is protected body
    variable v : natural := 0;
    variable w : natural := 0;
    procedure incr(by : natural := 1) is
    begin
      v := v + by;
      while v >= LIMIT loop
        v := v - LIMIT;
        w := w + 1;
      end loop;
    end procedure;
    impure function value return natural is begin return v; end function;
    impure function wrapped return natural is begin return w; end function;
  end protected body;
end package body;

entity worker is
  generic (package cp is new work.counter_pkg generic map (<>); ID : natural);
end entity;
architecture a of worker is
  shared variable cnt : cp.counter_t;
begin
  process
  begin
    for i in 1 to 5 loop
      cnt.incr(ID + i);
      wait for 1 ns;
    end loop;
    report cp.tag & " worker " & integer'image(ID) & " value " & integer'image(cnt.value) & " wrapped " & integer'image(cnt.wrapped);
    wait;
  end process;
end architecture;

entity tb is end;
architecture a of tb is
  package c7 is new work.counter_pkg generic map (LIMIT => 7, NAME => "seven");
  package c10 is new work.counter_pkg generic map (LIMIT => 10, NAME => "ten");
  shared variable total : c10.counter_t;
begin
  w1 : entity work.worker generic map (cp => c7, ID => 1);
  w2 : entity work.worker generic map (cp => c10, ID => 2);
  g : for k in 3 to 4 generate
    wk : entity work.worker generic map (cp => c7, ID => k);
  end generate;
  p1 : process
  begin
    for i in 1 to 10 loop total.incr; wait for 1 ns; end loop;
    wait;
  end process;
  p2 : process
  begin
    for i in 1 to 10 loop total.incr(2); wait for 1 ns; end loop;
    wait for 1 ns;
    report "total " & integer'image(total.value) & " wrapped " & integer'image(total.wrapped) & " " & c10.tag;
    wait;
  end process;
end;
