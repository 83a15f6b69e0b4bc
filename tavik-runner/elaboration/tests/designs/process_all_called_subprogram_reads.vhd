library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal sel : std_logic := '0';
  signal a, b, c : integer := 0;
  signal y_arch, y_proc, y_chain, y_proc_call, y_gen : integer := 0;
  signal enable : boolean := false;

  -- reads sel, a and b
  impure function choose return integer is
  begin
    if sel = '1' then
      return a;
    end if;
    return b;
  end function;

  -- reads c, and through choose sel, a and b
  impure function chained(k : integer) return integer is
  begin
    return choose + k * c;
  end function;

  -- reads enable and a, and its signal parameter
  procedure gated(signal s : in integer; variable r : out integer) is
  begin
    if enable then
      r := s + a;
    else
      r := -1;
    end if;
  end procedure;
begin
  arch_function : process (all)
  begin
    y_arch <= choose;
  end process;

  proc_function : process (all)
    impure function local_pick return integer is
    begin
      return c - b;
    end function;
  begin
    y_proc <= local_pick;
  end process;

  chain : process (all)
  begin
    y_chain <= chained(10);
  end process;

  proc_call : process (all)
    variable r : integer;
  begin
    gated(b, r);
    y_proc_call <= r;
  end process;

  gen : for i in 1 to 1 generate
    impure function scaled return integer is
    begin
      return a * 100 + i;
    end function;
  begin
    process (all)
    begin
      y_gen <= scaled;
    end process;
  end generate;

  stim : process
    procedure show(what : string) is
    begin
      wait for 1 ns;
      report what & ": arch " & integer'image(y_arch) & ", process " & integer'image(y_proc)
        & ", chain " & integer'image(y_chain) & ", procedure " & integer'image(y_proc_call)
        & ", generate " & integer'image(y_gen);
    end procedure;
  begin
    show("start");
    b <= 5;
    show("b = 5");
    sel <= '1';
    show("sel = 1");
    a <= 7;
    show("a = 7");
    c <= 2;
    show("c = 2");
    enable <= true;
    show("enable");
    sel <= '0';
    b <= 1;
    show("sel = 0, b = 1");
    wait;
  end process;
end architecture;
