library ieee;
use ieee.std_logic_1164.all;
entity tb is
  generic (W : positive := 6);
end;
architecture a of tb is
  subtype word_t is std_logic_vector(W - 1 downto 0);
  type word_arr is array (0 to 2) of word_t;
  type rec_t is record
    w : word_t;
    flags : boolean_vector(1 to 3);
    n : integer;
  end record;
  function all_ones return word_t is begin return (others => '1'); end function;
  function pattern return word_t is variable p : word_t := (others => '0'); begin p(p'high) := '1'; p(0) := '1'; return p; end function;
  function init_rec return rec_t is begin return (w => (others => 'Z'), flags => (2 => true, others => false), n => -1); end function;
  constant TABLE : word_arr := (0 => (others => '0'), 2 => all_ones, others => pattern);
  signal r : rec_t := init_rec;
  signal m : word_arr := (others => (others => 'L'));
begin
  process
    variable v : word_t := (1 downto 0 => "10", others => '0');
    variable rr : rec_t;
  begin
    report "ones " & to_string(all_ones) & " pattern " & to_string(pattern) & " v " & to_string(v);
    report "table " & to_string(TABLE(0)) & " " & to_string(TABLE(1)) & " " & to_string(TABLE(2));
    report "rec " & to_string(r.w) & " " & boolean'image(r.flags(2)) & boolean'image(r.flags(3)) & " " & integer'image(r.n);
    wait;
  end process;
end;
