-- Process constants whose subtypes and functions are declared in the process: a lookup table of a
-- subtype of the process, and a function of it over the table's element, give the bits the process drives.
entity tb is
end entity;

architecture a of tb is
  signal s : bit_vector(0 to 7);
begin
  process
    subtype lane_t is natural range 0 to 7;
    type lut_t is array (0 to 3) of lane_t;
    constant lut : lut_t := (3, 1, 6, 0);
    function rev(n : lane_t) return lane_t is
    begin
      return 7 - n;
    end function;
    constant k : lane_t := rev(lut(1));
  begin
    s(lut(2)) <= '1';
    s(k) <= '1';
    wait for 1 ns;
    report to_string(s);
    wait;
  end process;
end architecture;
