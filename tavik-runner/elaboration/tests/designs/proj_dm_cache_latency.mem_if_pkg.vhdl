library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- One request at a time: a request is taken at a clock edge where valid and ready are both high; a read
-- answers with rvalid, a write with ready high again.
package mem_if_pkg is
  constant ADDR_W : positive := 16;
  constant DATA_W : positive := 32;
  subtype addr_t is unsigned(ADDR_W - 1 downto 0);
  subtype word_t is std_logic_vector(DATA_W - 1 downto 0);

  type mem_req_t is record
    valid : std_logic;
    we    : std_logic;
    addr  : addr_t;
    wdata : word_t;
  end record;

  type mem_rsp_t is record
    ready  : std_logic;
    rvalid : std_logic;
    rdata  : word_t;
  end record;

  constant REQ_NONE : mem_req_t := (valid => '0', we => '0', addr => (others => '0'), wdata => (others => '0'));

  -- The word every memory holds at an address before it is written.
  function initial_word(a : natural) return word_t;
end package;

package body mem_if_pkg is
  function initial_word(a : natural) return word_t is
  begin
    return std_logic_vector(to_unsigned(a * 40503 mod 65536, 16)) & std_logic_vector(to_unsigned(a, 16));
  end function;
end package body;
