use std.env.all;
entity tb is end;
architecture a of tb is
  type counter_t is protected
    procedure add(n : integer);
    impure function get return integer;
  end protected;
  type counter_t is protected body
    variable total : integer := 0;
    procedure add(n : integer) is
    begin
      assert n >= 0 report "negative add " & integer'image(n) severity warning;
      total := total + n;
      if total > 10 then
        report "total " & integer'image(total) & " exceeds 10, finishing" severity note;
        finish(5);
      end if;
    end;
    impure function get return integer is begin return total; end;
  end protected body;
  shared variable c : counter_t;
  signal tick : integer := 0;
  procedure pulse(signal s : inout integer; n : integer) is
  begin
    s <= s + n;
  end;
begin
  process (tick) begin
    c.add(tick);
    report "get=" & integer'image(c.get);
  end process;
  process begin
    for i in 1 to 6 loop
      wait for 1 ns;
      if i = 2 then
        tick <= -1;
      else
        pulse(tick, 2);
      end if;
    end loop;
    report "unreached";
    wait;
  end process;
end;
