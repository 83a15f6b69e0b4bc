-- External names of a block's GUARD (read, and waited on through an alias), of signals and constants of
-- instances in a for-generate (absolute and relative from the architecture), up through `^` from inside
-- an instance, and of a shared variable of a protected type; 'PATH_NAME and 'INSTANCE_NAME inside a
-- generate. GHDL cannot parse generate indexes in pathnames and crashes on the rest; checked by hand.
entity leaf is
  generic (K : natural);
  port (o : out integer);
end entity;
architecture a of leaf is
  signal s : integer := K * 10;
  constant c : integer := K + 100;
begin
  o <= s;
  process begin
    wait for 2 ns;
    s <= s + 1;
    if K = 1 then
      report "from leaf: g = " & boolean'image(<<signal ^.^.g : boolean>>) & " " & s'path_name & " " & c'instance_name;
    end if;
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture sim of tb is
  type pt is protected
    procedure set(v : integer);
    impure function get return integer;
  end protected;
  type pt is protected body
    variable x : integer := 7;
    procedure set(v : integer) is begin x := v; end procedure;
    impure function get return integer is begin return x; end function;
  end protected body;
  shared variable sv : pt;
  signal g : boolean := false;
  type ints is array (0 to 3) of integer;
  signal outs : ints;
begin
  blk : block (g) is
    signal inner : bit := '0';
  begin
    inner <= guarded '1';
  end block;
  gen : for i in 0 to 3 generate
    u : entity work.leaf generic map (K => i) port map (o => outs(i));
  end generate;
  watch : process
    alias gd is <<signal .tb.blk.guard : boolean>>;
  begin
    wait on gd;
    report "guard changed to " & boolean'image(gd) & " at " & time'image(now) & " " & gd'path_name;
    wait;
  end process;
  check : process
    alias s3 is <<signal .tb.gen(3).u.s : integer>>;
    alias c2 is <<constant .tb.gen(2).u.c : integer>>;
    alias inner is <<signal .tb.blk.inner : bit>>;
  begin
    report "s3 = " & integer'image(s3) & " c2 = " & integer'image(c2);
    g <= true;
    wait for 1 ns;
    report "inner = " & bit'image(inner);
    wait for 2 ns;
    report "s3 = " & integer'image(s3) & " rel = " & integer'image(<<signal gen(1).u.s : integer>>);
    report "guard = " & boolean'image(<<signal .tb.blk.guard : boolean>>);
    sv.set(3);
    report "sv = " & integer'image(<<variable .tb.sv : pt>>.get);
    wait;
  end process;
end architecture;
