-- Aggregates with others whose context gives the index range: a constrained formal, a conditional
-- waveform, nested others for array elements, a record element, an unbounded record object.
entity tb is end;
architecture a of tb is
  type iv is array (natural range <>) of integer;
  subtype s4 is iv(0 to 3);
  type bva is array (natural range <>) of bit_vector;
  type rec is record a : integer; v : bit_vector(3 downto 0); end record;
  type urec is record n : integer; v : bit_vector; end record;
  procedure p(x : s4) is begin report integer'image(x(3)); end;
  function f(x : s4) return integer is begin return x(2); end;
  signal sv : bit_vector(7 downto 0);
  signal c : boolean := true;
  signal ua : bva(0 to 1)(2 downto 0);
  constant k : s4 := (others => 1);
  type bvp is access bit_vector;
begin
  sv <= (others => '1') when c else (others => '0');
  ua <= (others => (others => '1'));
  process
    variable r : rec;
    variable u : urec(v(1 to 2));
    variable m : bva(0 to 2)(1 downto 0);
    variable ptr : bvp;
  begin
    p((others => 2));
    report integer'image(f((others => 6)));
    r := (a => 1, v => (others => '1'));
    u := (n => 2, v => (others => '1'));
    m := (others => (others => '0'));
    m(1) := (others => '1');
    ptr := new bit_vector(3 downto 0);
    wait for 1 ns;
    report to_string(sv) & to_string(r.v) & to_string(u.v) & to_string(m(1)) & to_string(ua(1));
    wait;
  end process;
end;
