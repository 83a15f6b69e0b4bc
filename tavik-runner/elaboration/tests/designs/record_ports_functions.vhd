library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package types is
  type req_t is record
    a, b  : unsigned(7 downto 0);
    valid : std_logic;
  end record;
  type resp_t is record
    sum   : unsigned(8 downto 0);
    flags : std_logic_vector(1 downto 0);
  end record;
  constant req_idle : req_t := (a => (others => '0'), b => (others => '0'), valid => '0');
  function compute(r : req_t) return resp_t;
end package;
package body types is
  function compute(r : req_t) return resp_t is
    variable res : resp_t;
  begin
    res.sum := resize(r.a, 9) + r.b;
    res.flags := (1 => res.sum(8), 0 => r.valid);
    return res;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types.all;
entity adder is
  port (req : in req_t; resp : out resp_t);
end entity;
architecture rtl of adder is
begin
  resp <= compute(req);
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types.all;
entity tb is
end entity;
architecture a of tb is
  signal req : req_t := req_idle;
  signal resp : resp_t;
begin
  dut : entity work.adder port map (req => req, resp => resp);
  process
  begin
    req <= (a => to_unsigned(200, 8), b => to_unsigned(100, 8), valid => '1');
    wait for 1 ns;
    report "sum=" & integer'image(to_integer(resp.sum)) & " flags=" & to_string(resp.flags);
    req.b <= x"05";
    wait for 1 ns;
    report "sum=" & integer'image(to_integer(resp.sum)) & " flags=" & to_string(resp.flags);
    req <= req_idle;
    wait for 1 ns;
    report "sum=" & integer'image(to_integer(resp.sum)) & " flags=" & to_string(resp.flags);
    assert compute(req) = resp severity error;
    wait;
  end process;
end architecture;
