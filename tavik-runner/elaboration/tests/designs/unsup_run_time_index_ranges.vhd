-- Index ranges known only when a function runs: range constraints, a record element's range, enumeration
-- ranges, two-dimensional arrays of vectors, reversed ranges and scalar subtypes as index subtypes.
entity tb is end;
architecture a of tb is
  type mat is array (natural range <>, natural range <>) of bit_vector;
  type rec is record d : bit_vector; end record;
  type st is (s0, s1, s2, s3);
  type sarr is array (st range <>) of integer;
  function f(n : natural; r : rec; lo, hi : st) return integer is
    variable a : bit_vector(natural range 0 to n - 1);
    variable b : bit_vector(r.d'range);
    variable c : sarr(st range lo to hi);
    variable d : mat(0 to 1, 1 to n)(n downto 0);
    variable e : bit_vector(a'reverse_range);
    subtype sub is integer range n to 2 * n;
    variable g : string(sub);
  begin
    d(1, n) := (others => '1');
    return a'length * 10000 + b'length * 1000 + c'length * 100 + d(1, n)'length * 10 + g'length + e'left;
  end;
begin
  process begin
    report integer'image(f(3, (d => "10101"), s1, s3)); wait;
  end process;
end;
