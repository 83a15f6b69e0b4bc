entity tb is
end entity tb;

architecture sim of tb is
  type flag_t is protected
    procedure set (v : integer);
    impure function get return integer;
  end protected flag_t;
  type flag_t is protected body
    variable value : integer := 0;
    procedure set (v : integer) is
    begin
      value := v;
    end procedure set;
    impure function get return integer is
    begin
      return value;
    end function get;
  end protected body flag_t;
  shared variable flag : flag_t;
  signal tick : bit := '0';
begin
  process
    variable v : integer := 0;
  begin
    wait until v = 1 for 3 ns;
    report "variable condition: woke at " & time'image(now) & " by timeout";
    wait until flag.get = 1 and tick = '1' for 20 ns;
    report "mixed condition woke at " & time'image(now) & " flag " & integer'image(flag.get) & " tick " & bit'image(tick);
    wait until true for 2 ns;
    report "constant condition woke at " & time'image(now);
    wait;
  end process;
  process
  begin
    wait for 5 ns;
    tick <= '1';
    wait for 1 ns;
    tick <= '0';
    flag.set(1);
    wait for 1 ns;
    tick <= '1';
    wait;
  end process;
end architecture sim;
