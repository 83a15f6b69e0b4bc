library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type sb_t is protected
    procedure push(v : integer);
    impure function pop return integer;
    impure function count return natural;
    procedure check(v : integer; tag : string);
    impure function errors return natural;
    impure function matched return natural;
  end protected;
  type sb_t is protected body
    type iv is array (natural range <>) of integer;
    type iv_ptr is access iv;
    variable buf : iv_ptr := new iv(0 to 3);
    variable head, tail, n : natural := 0;
    variable errs, oks : natural := 0;
    procedure grow is
      variable nb : iv_ptr := new iv(0 to buf'length * 2 - 1);
    begin
      for i in 0 to n - 1 loop
        nb(i) := buf((head + i) mod buf'length);
      end loop;
      deallocate(buf);
      buf := nb; head := 0; tail := n;
    end procedure;
    procedure push(v : integer) is
    begin
      if n = buf'length then grow; end if;
      buf(tail) := v;
      tail := (tail + 1) mod buf'length;
      n := n + 1;
    end procedure;
    impure function pop return integer is
      variable v : integer;
    begin
      assert n > 0 report "pop from empty scoreboard" severity failure;
      v := buf(head);
      head := (head + 1) mod buf'length;
      n := n - 1;
      return v;
    end function;
    impure function count return natural is begin return n; end function;
    procedure check(v : integer; tag : string) is
      variable e : integer;
    begin
      e := pop;
      if e /= v then
        errs := errs + 1;
        report tag & ": expected " & integer'image(e) & " got " & integer'image(v) severity error;
      else
        oks := oks + 1;
      end if;
    end procedure;
    impure function errors return natural is begin return errs; end function;
    impure function matched return natural is begin return oks; end function;
  end protected body;
  shared variable sb : sb_t;
  signal clk : std_logic := '0';
  signal a, b : unsigned(15 downto 0) := (others => '0');
  signal valid_in, valid_out : std_logic := '0';
  signal p1, p2 : unsigned(31 downto 0) := (others => '0');
  signal v1 : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  -- two-stage multiply-accumulate pipe with a deliberate fault on one value
  pipe : process (clk)
  begin
    if rising_edge(clk) then
      v1 <= valid_in;
      p1 <= a * b;
      valid_out <= v1;
      if p1 = to_unsigned(76, 32) then
        p2 <= p1 + 1;
      else
        p2 <= p1;
      end if;
    end if;
  end process;
  drive : process
    variable x : natural := 7;
  begin
    for i in 0 to 59 loop
      wait until rising_edge(clk);
      x := (x * 37 + 11) mod 97;
      a <= to_unsigned(x, 16);
      b <= to_unsigned(i + 1, 16);
      valid_in <= '1';
      sb.push(x * (i + 1));
    end loop;
    wait until rising_edge(clk);
    valid_in <= '0';
    wait;
  end process;
  mon : process
  begin
    loop
      wait until rising_edge(clk) for 200 ns;
      if not rising_edge(clk) then
        report "timeout, pending " & integer'image(sb.count);
        exit;
      end if;
      if valid_out = '1' then
        sb.check(to_integer(p2), "mac");
      elsif valid_in = '0' and sb.count = 0 and now > 100 ns then
        exit;
      end if;
    end loop;
    report "matched=" & integer'image(sb.matched) & " errors=" & integer'image(sb.errors);
    stop <= true;
    wait;
  end process;
end;
